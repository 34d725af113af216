#pragma once

#include <QString>

#include <stdexcept>

// A numbered error raised to the caller, with the name of the operation that
// raised it and a description: how the dialog wrapper and the file-type
// registration report misuse.
class RaisedError : public std::runtime_error
{
public:
    RaisedError(int number, const QString &source, const QString &description)
        : std::runtime_error(description.toStdString())
        , m_number(number)
        , m_source(source)
        , m_description(description)
    {}
    int number() const { return m_number; }
    QString source() const { return m_source; }
    QString description() const { return m_description; }

private:
    int m_number;
    QString m_source;
    QString m_description;
};
