/*
 * Splits behind lastIndexOf(), whose -1 for no separator becomes position 0.
 */
#include "common/path_functions.h"

QString FileNameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(FolderSeparator) + 1);
}

QString FolderOf(const QString& path)
{
    return path.left(path.lastIndexOf(FolderSeparator) + 1);
}
