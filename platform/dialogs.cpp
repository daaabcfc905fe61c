/*
 * Shows Qt's file dialog and message box for PlatformDialogs. Saving and opening follow one path:
 * a FileDialog on the stack takes the shared settings in its constructor, the caller sets the
 * accept and file modes, and runDialog blocks in exec and turns the outcome into a path. The modes
 * have to be set before runDialog, which shows the dialog.
 */
#include "platform/dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

Dialogs::~Dialogs() = default;

// Walks the parts in pairs, so "A |*.a|B (*.b) |*.b" gives "A (*.a);;B (*.b)". A last part without
// a partner is dropped, and an empty filter gives an empty string.
QString qtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts.at(i).trimmed();
        const QString pattern = parts.at(i + 1).trimmed();
        const QString bracketed = QLatin1Char('(') + pattern + QLatin1Char(')');
        if (description.endsWith(bracketed))
            entries.append(description);
        else
            entries.append(description + QLatin1Char(' ') + bracketed);
    }
    return entries.join(QStringLiteral(";;"));
}

namespace {

// Qt's dialog accepts a name in a folder that does not exist; these settings refuse it.
class FileDialog : public QFileDialog {
public:
    FileDialog(QWidget* parent, const FileDialogSettings& settings)
        : QFileDialog(parent)
        , settings_(settings)
    {
        setOption(QFileDialog::DontUseNativeDialog);
        if (!settings.title.isEmpty())
            setWindowTitle(settings.title);
        if (!settings.initialFolder.isEmpty())
            setDirectory(settings.initialFolder);
        const QString filters = qtFileFilter(settings.filter);
        // Splitting an empty string would still give one empty entry, hence the check.
        if (!filters.isEmpty()) {
            const QStringList list = filters.split(QStringLiteral(";;"));
            setNameFilters(list);
            // Counted from 1: index 1 selects list.at(0). Zero or an index past the end selects
            // nothing here.
            if (settings.filterIndex >= 1 && settings.filterIndex <= list.size())
                selectNameFilter(list.at(settings.filterIndex - 1));
        }
        QString suffix = settings.defaultExt;
        if (suffix.startsWith(QLatin1Char('.')))
            suffix.remove(0, 1);
        setDefaultSuffix(suffix);
    }

    // Returning without calling the base class keeps exec running, so the user can correct the
    // name.
    void accept() override
    {
        const QStringList files = selectedFiles();
        if (!files.isEmpty()) {
            const QFileInfo info(files.first());
            // An existing folder passes, because the base class then opens it in the dialog
            // instead of returning it.
            if (settings_.pathMustExist && !info.isDir() && !info.absoluteDir().exists()) {
                QMessageBox::warning(this, windowTitle(),
                                     tr("The folder %1 does not exist.").arg(QDir::toNativeSeparators(info.absolutePath())));
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    FileDialogSettings settings_;
};

// A cancel gives nullopt or an empty path depending on cancelError, so callers that turn it off
// must test for the empty string.
std::optional<QString> runDialog(FileDialog& dialog, const FileDialogSettings& settings)
{
    if (!settings.fileName.isEmpty())
        dialog.selectFile(settings.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        if (settings.cancelError)
            return std::nullopt;
        return QString();
    }
    return QDir::toNativeSeparators(dialog.selectedFiles().first());
}

} // namespace

PlatformDialogs::PlatformDialogs(QWidget* parent)
    : parent_(parent)
{
}

std::optional<QString> PlatformDialogs::saveFileName(const FileDialogSettings& settings)
{
    FileDialog dialog(parent_, settings);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's option is the negative one, so it is set when no prompt is wanted.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !settings.overwritePrompt);
    return runDialog(dialog, settings);
}

std::optional<QString> PlatformDialogs::openFileName(const FileDialogSettings& settings)
{
    FileDialog dialog(parent_, settings);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Without the flag a typed name is taken whether or not the file exists.
    dialog.setFileMode(settings.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    return runDialog(dialog, settings);
}

void PlatformDialogs::warning(const QString& title, const QString& text)
{
    QMessageBox::warning(parent_, title, text, QMessageBox::Ok);
}
