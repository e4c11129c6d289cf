#include "calcolo/NomiFile.h"

namespace NomiFile {

namespace {

constexpr char16_t PrimoSostituto = 0xDC80;   // stands for the byte 0x80, up to 0xDCFF for 0xFF

// The length of the well-formed UTF-8 sequence at i and its code point; 0 when there is none.
int Sequenza(const QByteArray& s, int i, char32_t& punto)
{
    const auto b = [&](int k) { return static_cast<unsigned char>(s.at(k)); };
    const unsigned char c = b(i);
    int lunghezza;
    char32_t minimo;
    if (c < 0x80) {
        punto = c;
        return 1;
    } else if (c >= 0xC2 && c <= 0xDF) {
        lunghezza = 2;
        minimo = 0x80;
        punto = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        lunghezza = 3;
        minimo = 0x800;
        punto = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        lunghezza = 4;
        minimo = 0x10000;
        punto = c & 0x07;
    } else {
        return 0;
    }
    if (i + lunghezza > s.size())
        return 0;
    for (int k = 1; k < lunghezza; ++k) {
        if ((b(i + k) & 0xC0) != 0x80)
            return 0;
        punto = (punto << 6) | (b(i + k) & 0x3F);
    }
    // Overlong forms, encoded surrogates and points past U+10FFFF are not UTF-8.
    if (punto < minimo || (punto >= 0xD800 && punto <= 0xDFFF) || punto > 0x10FFFF)
        return 0;
    return lunghezza;
}

}  // namespace

QString DalSistema(const QByteArray& nome)
{
    QString r;
    r.reserve(nome.size());
    for (int i = 0; i < nome.size();) {
        char32_t punto = 0;
        const int n = Sequenza(nome, i, punto);
        if (n == 0) {
            r += QChar(static_cast<char16_t>(PrimoSostituto + static_cast<unsigned char>(nome.at(i)) - 0x80));
            ++i;
        } else {
            r += QString::fromUcs4(&punto, 1);
            i += n;
        }
    }
    return r;
}

QByteArray AlSistema(const QString& nome)
{
    QByteArray r;
    r.reserve(nome.size());
    for (int i = 0; i < nome.size(); ++i) {
        const char16_t u = nome.at(i).unicode();
        if (u >= PrimoSostituto && u <= 0xDCFF) {
            r += static_cast<char>(u - PrimoSostituto + 0x80);
        } else if (QChar::isHighSurrogate(u) && i + 1 < nome.size() && nome.at(i + 1).isLowSurrogate()) {
            r += nome.mid(i, 2).toUtf8();
            ++i;
        } else {
            r += QString(QChar(u)).toUtf8();   // a lone surrogate of no byte becomes U+FFFD
        }
    }
    return r;
}

}  // namespace NomiFile
