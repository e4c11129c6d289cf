#include "calcolo/Numeri.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>

namespace Numeri {

namespace {

// The text in the C locale's form ("-12.5"), so the user's locale cannot reinterpret the
// separator; empty when it is not a number of the accepted form.
QString FormaC(const QString& testo)
{
    static const QRegularExpression forma(
        QStringLiteral(R"(^\s*([+-]?)(\d*)(?:[.,](\d*))?\s*$)"));
    const QRegularExpressionMatch m = forma.match(testo);
    if (!m.hasMatch())
        return QString();
    const QString intera = m.captured(2);
    const QString decimali = m.captured(3);
    if (intera.isEmpty() && decimali.isEmpty())
        return QString();
    return m.captured(1) + (intera.isEmpty() ? QStringLiteral("0") : intera) + QLatin1Char('.') +
           (decimali.isEmpty() ? QStringLiteral("0") : decimali);
}

}  // namespace

std::optional<double> Leggi(const QString& testo)
{
    const QString c = FormaC(testo);
    if (c.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double valore = c.toDouble(&ok);
    if (!ok || !std::isfinite(valore))
        return std::nullopt;
    return valore;
}

std::optional<float> LeggiFloat(const QString& testo)
{
    const QString c = FormaC(testo);
    if (c.isEmpty())
        return std::nullopt;
    const QByteArray a = c.toLatin1();
    // from_chars takes no leading '+'.
    const char* inizio = a.constData() + (a.startsWith('+') ? 1 : 0);
    const char* fine = a.constData() + a.size();
    float f = 0.0f;
    const auto [ptr, ec] = std::from_chars(inizio, fine, f);
    if (ec == std::errc::result_out_of_range) {
        // Beyond the float's range: a tiny value reads 0 as it always did, a huge one is refused.
        const std::optional<double> d = Leggi(testo);
        f = d ? static_cast<float>(*d) : 0.0f;
        if (!d || !std::isfinite(f))
            return std::nullopt;
        return f;
    }
    if (ec != std::errc() || ptr != fine || !std::isfinite(f))
        return std::nullopt;
    return f;
}

bool EUnNumero(const QString& testo) { return LeggiFloat(testo).has_value(); }

QString Testo(float valore)
{
    QString s = QString::number(static_cast<double>(valore), 'g', 7);
    if (s.contains(QLatin1Char('e'))) {
        // Fixed notation with the same seven significant digits.
        const int esponente = static_cast<int>(std::floor(std::log10(std::fabs(valore))));
        const int decimali = std::max(0, 6 - esponente);
        s = QString::number(static_cast<double>(valore), 'f', decimali);
        if (s.contains(QLatin1Char('.'))) {
            while (s.endsWith(QLatin1Char('0')))
                s.chop(1);
            if (s.endsWith(QLatin1Char('.')))
                s.chop(1);
        }
    }
    if (s == QStringLiteral("-0"))
        s = QStringLiteral("0");
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

namespace {

// The shortest fixed-notation text that reads back as exactly this value in its own type.
template <typename T>
QString TestoPiuBreve(T valore)
{
    if (!std::isfinite(valore))
        return QString();
    char testo[400];   // the longest double in fixed notation needs about 330
    const auto fine = std::to_chars(testo, testo + sizeof testo, valore, std::chars_format::fixed).ptr;
    QString s = QString::fromLatin1(testo, static_cast<qsizetype>(fine - testo));
    if (s == QStringLiteral("-0"))
        s = QStringLiteral("0");
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

}  // namespace

QString TestoCampo(float valore) { return TestoPiuBreve(valore); }

QString TestoEsatto(double valore) { return TestoPiuBreve(valore); }

QString TestoDueDecimali(double valore)
{
    QString s = QString::number(valore, 'f', 2);
    if (s == QStringLiteral("-0.00"))
        s = QStringLiteral("0.00");
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

int NumeroIniziale(const QString& testo)
{
    static const QRegularExpression forma(QStringLiteral(R"(^\s*([+-]?\d+(?:[.,]\d*)?))"));
    const QRegularExpressionMatch m = forma.match(testo);
    if (!m.hasMatch())
        return 0;
    const std::optional<double> valore = Leggi(m.captured(1));
    if (!valore || std::fabs(*valore) > 2147483647.0)
        return 0;
    return static_cast<int>(std::nearbyint(*valore));  // default rounding mode: half to even
}

}  // namespace Numeri
