#include "settings/settings_file.h"

#include "platform/names.h"
#include "platform/profile.h"
#include "platform/text.h"
#include "common/module_state.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The buffer the values are read into holds 255 characters with its end mark.
constexpr int ValueBufferSize = 255;

QString settingsPath(const QString& programFolder)
{
    const QString name = QStringLiteral("Zandrel.ini");
    const QString found = findEntryIgnoringCase(programFolder, name);
    return found.isEmpty() ? QDir(programFolder).filePath(name) : found;
}

QString readValue(const QString& path, const QString& section, const QString& key)
{
    QString value = readProfileString(path, section, key, QString(), ValueBufferSize);
    // The value ends at its first null character, as it would in the buffer.
    const qsizetype nul = value.indexOf(QChar(0));
    if (nul >= 0)
        value.truncate(nul);
    return value;
}

} // namespace

void ReadSettings(const QString& programFolder, ModuleState& state)
{
    const QString path = settingsPath(programFolder);

    const QString language = readValue(path, QStringLiteral("CHOIX"), QStringLiteral("Langue"));
    state.LanguageCode = trimBlanks(language).isEmpty() ? QStringLiteral("FR") : language;

    // Only the word VISIBLE shows the toggles; the flag starts false and
    // nothing but this sets it, so any other value leaves them hidden.
    const QString digits = trimBlanks(readValue(path, QStringLiteral("OPTIONS"), QStringLiteral("Digits")));
    if (upperAsciiLetters(digits) == QLatin1String("VISIBLE"))
        state.DigitsOptionVisible = true;
}

void WriteSettings(const QString& programFolder, const ModuleState& state)
{
    // A failed write goes unnoticed: the next start reads what the file held.
    writeProfileString(settingsPath(programFolder), QStringLiteral("CHOIX"), QStringLiteral("Langue"),
                       state.LanguageCode);
    QCoreApplication::processEvents();
}
