#pragma once
#include <QByteArray>
#include <QString>

// File names as the system gives them. A name is a string of bytes: its UTF-8 sequences become
// their characters, every other byte a lone surrogate U+DC80..U+DCFF, so that any name, UTF-8
// or not, comes back to the system byte for byte (Qt's own conversion puts U+FFFD in their
// place, and the file would be written under another name).
namespace NomiFile {

QString DalSistema(const QByteArray& nome);
QByteArray AlSistema(const QString& nome);

}  // namespace NomiFile
