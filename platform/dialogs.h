#pragma once

// The common file dialog and the message box, behind one narrow interface so
// that tests can put a scripted stand-in in place of the real ones.

#include <QString>

#include <optional>

class QWidget;

// What a file dialog is asked to do before it opens.
struct FileDialogSettings {
    // Empty: the platform's own title.
    QString title;
    // Ask before an existing file is replaced (save only).
    bool overwritePrompt = false;
    // No read-only check box (Qt's dialog never shows one).
    bool hideReadOnly = false;
    // The chosen file's folder must exist.
    bool pathMustExist = false;
    // The chosen file must exist (open only).
    bool fileMustExist = false;
    // The name the dialog proposes; empty for none.
    QString fileName;
    // Appended to a name typed without extension, such as ".wri".
    QString defaultExt;
    // Entries "Description |pattern", separated by "|", such as "Registres (*.wri) |*.wri".
    QString filter;
    // The entry of filter shown first, from 1; 0 leaves the dialog's own choice.
    int filterIndex = 0;
    // Where the dialog opens; empty for the platform's default folder.
    QString initialFolder;
    // Cancel gives nothing; when off it gives the empty path.
    bool cancelError = true;
};

class Dialogs {
public:
    virtual ~Dialogs();

    // Save As: the full path chosen, or nothing when the user cancelled.
    virtual std::optional<QString> saveFileName(const FileDialogSettings& settings) = 0;
    // Open: the full path chosen, or nothing when the user cancelled.
    virtual std::optional<QString> openFileName(const FileDialogSettings& settings) = 0;
    // A modal warning with the exclamation icon and an OK button; returns once it is closed.
    virtual void warning(const QString& title, const QString& text) = 0;
};

// The real dialogs: Qt's own file dialog (the same on every desktop) and QMessageBox.
class PlatformDialogs : public Dialogs {
public:
    explicit PlatformDialogs(QWidget* parent);

    std::optional<QString> saveFileName(const FileDialogSettings& settings) override;
    std::optional<QString> openFileName(const FileDialogSettings& settings) override;
    void warning(const QString& title, const QString& text) override;

private:
    QWidget* parent_;
};

// "Description |pattern|..." in Qt's form, "Description (pattern);;...". A
// description that already ends in its pattern in brackets keeps it once.
QString qtFileFilter(const QString& filter);
