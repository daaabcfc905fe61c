#include "platform/names.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

void sortIgnoringCase(QStringList& names)
{
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
    });
}

std::optional<QStringList> entryNames(const QString& folder, QDir::Filters filters)
{
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir() || !info.isReadable())
        return std::nullopt;
    QDir dir(folder);
    QStringList names = dir.entryList(filters | QDir::NoDotAndDotDot, QDir::NoSort);
    sortIgnoringCase(names);
    return names;
}

} // namespace

QString findEntryIgnoringCase(const QString& folder, const QString& name)
{
    if (name.isEmpty())
        return {};
    const QDir dir(folder);
    if (QFileInfo::exists(dir.filePath(name)))
        return dir.filePath(name);
    const auto names = entryNames(folder, QDir::AllEntries | QDir::Hidden | QDir::System);
    if (!names)
        return {};
    for (const QString& entry : *names) {
        if (QString::compare(entry, name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

QString resolvePathIgnoringCase(const QString& base, const QStringList& names)
{
    QString path = base;
    for (const QString& name : names) {
        path = findEntryIgnoringCase(path, name);
        if (path.isEmpty())
            return {};
    }
    return path;
}

std::optional<QStringList> listFilesIgnoringCase(const QString& folder, const QString& pattern)
{
    auto names = entryNames(folder, QDir::Files);
    if (!names)
        return std::nullopt;
    const QRegularExpression matcher(QRegularExpression::wildcardToRegularExpression(pattern),
                                     QRegularExpression::CaseInsensitiveOption);
    QStringList matching;
    for (const QString& name : *names) {
        if (matcher.match(name).hasMatch())
            matching.append(name);
    }
    return matching;
}

bool isFolder(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

std::optional<QStringList> listSubfolders(const QString& folder)
{
    auto names = entryNames(folder, QDir::Dirs);
    if (!names)
        return std::nullopt;
    const QDir dir(folder);
    QStringList paths;
    for (const QString& name : *names)
        paths.append(dir.filePath(name));
    return paths;
}
