#pragma once
// The configuration component: values of "Quenal.cfg" in the program's folder, shared with
// ReadINI/WriteINI (every call reads and writes the file itself, so both see each other at once).
#include <QString>
#include <QStringList>

namespace lib_config {

class ConfigFile {
public:
    // Binds the object to the file; called once at start-up.
    void LoadFile(const QString& path);
    const QString& path() const { return m_path; }

    // The stored value, or the default when the key is absent.
    QString ReadValue(const QString& section, const QString& key, const QString& def) const;
    // Stores the value; a failed write raises RunError to the caller's error handling.
    void WriteValue(const QString& section, const QString& key, const QString& value);
    void WriteValue(const QString& section, const QString& key, int value);
    void WriteValue(const QString& section, const QString& key, bool value);
    // A text literal is text (without this it would pick the truth-value overload).
    void WriteValue(const QString& section, const QString& key, const char* value)
    {
        WriteValue(section, key, QString::fromUtf8(value));
    }

    // Receives an error text of the board's command buttons; nothing in the program reads it back.
    void LogText(const QString& text, int a, int b);
    // The last texts LogText received (tests look at them).
    const QStringList& LoggedTexts() const { return m_logTexts; }
    // The part of a text before its first NUL.
    static QString TrimAtNull(const QString& text);
    // Byte length of the text in the system's code page (UTF-8 here).
    static int AnsiLength(const QString& text);

private:
    QString m_path;
    QStringList m_logTexts;
};

} // namespace lib_config
