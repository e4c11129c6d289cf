#include "calcolo/TipologieMateriali.h"

#include <QRegularExpression>

namespace {
// The captions of the types, as the NTC 2008 coefficients tab names rows 1..4.
const char* const nomi[Tipologia::Massima + 1] = {"", "Legno massiccio", "Legno Lamellare incollato",
                                                  "Pannelli di particelle o di fibre",
                                                  "Compensato, panneli di scaglie orientate",
                                                  "Pannelli di tavole incollate a strati incrociati (CLT)"};
// The word of each type in a description (any letter case).
const char* const parole[Tipologia::Massima + 1] = {"", "Massiccio", "Lamellare", "Fibre", "Compensato", "CLT"};
}  // namespace

QString Tipologia::Nome(int t) { return t >= 1 && t <= Massima ? QString::fromUtf8(nomi[t]) : QString(); }

QStringList Tipologia::Nomi()
{
    QStringList n;
    for (int t = 1; t <= Massima; ++t)
        n << Nome(t);
    return n;
}

int Tipologia::PerNome(const QString& nome)
{
    for (int t = 1; t <= Massima; ++t)
        if (nome == Nome(t))
            return t;
    return Nessuna;
}

int Tipologia::DaDescrizione(const QString& descrizione)
{
    // Whole words only ("lamellare" is not in "lamellarex"), and a description that names two
    // types or a negation ("non lamellare", "(non massiccio)") is not guessed at.
    static const QRegularExpression parola(QStringLiteral("\\w+"), QRegularExpression::UseUnicodePropertiesOption);
    int trovata = Nessuna;
    for (auto i = parola.globalMatch(descrizione); i.hasNext();) {
        const QString p = i.next().captured().toLower();
        if (p == QLatin1String("non") || p == QLatin1String("senza"))
            return Nessuna;
        for (int t = 1; t <= Massima; ++t) {
            if (p != QString::fromLatin1(parole[t]).toLower())
                continue;
            if (trovata != Nessuna && trovata != t)
                return Nessuna;
            trovata = t;
        }
    }
    return trovata;
}

int TipologieMateriali::Di(const clsAsta& a) const
{
    const std::optional<int> t = tabella_.Di(a);
    return t ? *t : Tipologia::DaDescrizione(QString::fromStdString(a.DescrizioneMateriale));
}
