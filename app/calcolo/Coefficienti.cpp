/*
 * Names the codes and load-duration classes and supplies each code's default coefficient tables.
 * Predefiniti builds a code's defaults and honours column B only under NTC 2018. valKmod and
 * gammaMTipologia read the calculation's own tables, which may have been edited. kmodDellaTabella
 * and gammaMDellaTabella read the defaults at the same cell. RigaTipologia maps a timber type to
 * its γM row, because the two codes order their rows differently.
 */
#include "calcolo/Coefficienti.h"

#include "calcolo/TipologieMateriali.h"

namespace {
// Entry 0 is empty so that service classes 1..3 and duration classes 1..5 index these arrays
// directly.
const char* const classi[4] = {"", "1: T=20\u00b0C  U<65%", "2: U>85% x  poche settimane", "3: U>85%"};
const char* const durate[6] = {"", "Permanente", "Lunga durata", "Media durata", "Breve durata", "Istantanea"};

// Table 4.4.IV for solid timber, glulam, LVL and plywood, the same in both codes (and as
// EN 1995-1-1 Table 3.1).
constexpr Coefficienti::TabellaKmod kmodTabella{{{0.60f, 0.70f, 0.80f, 0.90f, 1.10f},
                                                 {0.60f, 0.70f, 0.80f, 0.90f, 1.10f},
                                                 {0.50f, 0.55f, 0.65f, 0.70f, 0.90f}}};
}  // namespace

QString Normative::Nome(Normativa n)
{
    // Any value other than NTC2018 is named as NTC 2008.
    return n == Normativa::NTC2018 ? QStringLiteral("NTC 2018") : QStringLiteral("NTC 2008");
}

QString Normative::Titolo(Normativa n)
{
    return n == Normativa::NTC2018 ? QStringLiteral("NTC 2018 \u2013 DM 17/01/2018")
                                   : QStringLiteral("NTC 2008 \u2013 DM 14/01/2008");
}

std::optional<Normativa> Normative::PerNome(const QString& nome)
{
    // Matching is against Nome's exact text, so only the names Nome produces are recognised; any
    // other text gives nullopt.
    for (Normativa n : {Normativa::NTC2018, Normativa::NTC2008})
        if (nome == Nome(n))
            return n;
    return std::nullopt;
}

QStringList Normative::Nomi() { return {Nome(Normativa::NTC2018), Nome(Normativa::NTC2008)}; }

QString DurataCarico::Nome(int d) { return d >= Permanente && d <= Istantanea ? QString::fromLatin1(durate[d]) : QString(); }

QStringList DurataCarico::Nomi()
{
    QStringList n;
    for (int d = Permanente; d <= Istantanea; ++d)
        n << Nome(d);
    return n;
}

int DurataCarico::PerNome(const QString& nome)
{
    for (int d = Permanente; d <= Istantanea; ++d)
        if (nome == Nome(d))
            return d;
    return 0;
}

Coefficienti Coefficienti::Predefiniti(Normativa n, char colonna)
{
    Coefficienti c;
    c.normativa = n;
    // Column B is kept only under NTC 2018: Predefiniti(NTC2008, 'B') yields column A and the
    // six-row table.
    c.colonnaGammaM = n == Normativa::NTC2018 && colonna == 'B' ? 'B' : 'A';
    c.kmod = KmodPredefiniti(n);
    c.gammaM = GammaMPredefiniti(n, c.colonnaGammaM);
    return c;
}

// Both codes share one kmod table, so the code argument is not used.
Coefficienti::TabellaKmod Coefficienti::KmodPredefiniti(Normativa) { return kmodTabella; }

std::vector<float> Coefficienti::GammaMPredefiniti(Normativa n, char colonna)
{
    // Six values under NTC 2008 and seven under NTC 2018, one per caption of RigheGammaM in the
    // same order.
    if (n == Normativa::NTC2008)
        return {1.50f, 1.45f, 1.50f, 1.40f, 1.50f, 1.00f};
    if (colonna == 'B')
        return {1.45f, 1.35f, 1.35f, 1.40f, 1.30f, 1.40f, 1.00f};
    return {1.50f, 1.45f, 1.45f, 1.50f, 1.40f, 1.50f, 1.00f};
}

QStringList Coefficienti::RigheGammaM(Normativa n)
{
    if (n == Normativa::NTC2008)
        return {QStringLiteral("Legno massiccio"), QStringLiteral("Legno Lamellare incollato"),
                QStringLiteral("Pannelli di particelle o di fibre"),
                QStringLiteral("Compensato, panneli di scaglie orientate"), QStringLiteral("Unioni"),
                QStringLiteral("Tutti i materiali")};
    return {QStringLiteral("Legno massiccio"),
            QStringLiteral("Legno lamellare incollato"),
            QStringLiteral("Pannelli di tavole incollate a strati incrociati (CLT)"),
            QStringLiteral("Pannelli di particelle o di fibre"),
            QStringLiteral("LVL, compensato, pannelli di scaglie orientate"),
            QStringLiteral("Unioni"),
            QStringLiteral("Combinazioni eccezionali")};
}

float Coefficienti::valKmod(int durata) const
{
    // Service class 0 (none selected) or a duration outside 1..5 gives 0. For example, class 2
    // with duration 3 reads kmod[1][2], which is 0.80 in the default table.
    if (classeServizio < 1 || classeServizio > 3 || durata < DurataCarico::Permanente || durata > DurataCarico::Istantanea)
        return 0.0f;
    return kmod[static_cast<std::size_t>(classeServizio - 1)][static_cast<std::size_t>(durata - 1)];
}

float Coefficienti::kmodDellaTabella(int durata) const
{
    // The defaults copy takes the calculation's service class so that the same cell is read from
    // the code's table.
    Coefficienti tabella = Predefiniti(normativa, colonnaGammaM);
    tabella.classeServizio = classeServizio;
    return tabella.valKmod(durata);
}

float Coefficienti::gammaMDellaTabella(int tipologia) const
{
    return Predefiniti(normativa, colonnaGammaM).gammaMTipologia(tipologia);
}

float Coefficienti::valGM(const QString& DescrMat) const
{
    const int t = Tipologia::DaDescrizione(DescrMat);
    // A description that names no recognised type gives a factor of 1, leaving the strength
    // undivided.
    return t == Tipologia::Nessuna ? 1.0f : gammaMTipologia(t);
}

int Coefficienti::RigaTipologia(int t) const
{
    if (t < 1 || t > Tipologia::Massima)
        return 0;
    if (normativa == Normativa::NTC2008)
        return t == Tipologia::CLT ? 0 : t;   // the 2008 table has no CLT row
    // Under NTC 2018 the CLT row is row 3, so the later rows shift down: type 3 maps to row 4 and
    // type 4 to row 5.
    static const int righe2018[Tipologia::Massima + 1] = {0, 1, 2, 4, 5, 3};
    return righe2018[t];
}

float Coefficienti::gammaMTipologia(int t) const
{
    const int r = RigaTipologia(t);
    // Row 0, or a row beyond the table's size, gives 0 instead of reading outside gammaM.
    return r >= 1 && r <= static_cast<int>(gammaM.size()) ? gammaM[static_cast<std::size_t>(r - 1)] : 0.0f;
}

QString Coefficienti::strClasse() const { return TestoClasse(classeServizio); }

QString Coefficienti::TestoClasse(int classe)
{
    return classe >= 1 && classe <= 3 ? QString::fromUtf8(classi[classe]) : QString();
}

