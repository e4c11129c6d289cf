/*
 * Writes the body of the report for notch joints (the types TipoNodo knows by name): geometry, the
 * NTC 2018 notch limits, the coefficients and bars through the common report functions, the
 * inclined-compression faces, the heel shear and support checks, and, in the extended report, the
 * joint's verdict. creaRelVerNodiCapriataDenteSemplice sets the order of sections. The helpers
 * append text to the shared SuperficieRelazione and change its font, underline and Legame as they
 * go. Each block sets Legame::ConSeguente to keep its lines on one page and sets Legame::Libera
 * again when it ends.
 */
#include "report/RelazioneDenteSemplice.h"

#include "report/FormatiRelazione.h"
#include "report/RelazioneComune.h"

#include "calcolo/ControlliNodo.h"
#include "calcolo/DettagliCostruttivi.h"
#include "calcolo/TipiNodo.h"

#include <array>

using namespace FormatiRelazione;

namespace Relazione {

namespace {
const QString kCorpo = QStringLiteral("Courier New");
const QString kSymbol = QStringLiteral("Symbol");
const QString LF = QStringLiteral("\n");
const QString k16Spazi = QString(16, QLatin1Char(' '));
using Legame = SuperficieRelazione::Legame;

// Prints one Greek letter by switching to the Symbol font and writing its Latin key. It then
// switches to Courier New, so whatever font was set before the call is not restored.
void Greca(SuperficieRelazione& box, const char* lettera)
{
    box.NomeFont(kSymbol);
    box.Accoda(QLatin1String(lettera));
    box.NomeFont(kCorpo);
}

// One geometry line: the label followed by the value right-aligned by Right5, in cm.
void Geometria(SuperficieRelazione& box, const char* etichetta, float valore)
{
    box.Accoda(QString::fromUtf8(etichetta) + Right5(valore) + QStringLiteral(" cm.") + LF);
}

// Collects the four values of one compressed face from the joint's numbered fields, so that one
// BloccoFaccia serves face 1, face 2 and both struts of the king post.
struct Faccia {
    float F;      // N
    float angolo; // degrees
    float fd;     // N/mm²
    float sigma;  // N/mm²
};

// References of the checks, printed beside their utilisation.
const QString kRifCompressione = QStringLiteral("EN 1995-1-1 (6.16), kc,90 = 1");
const QString kRifTaglio = QStringLiteral("EN 1995-1-1 (6.13)");
const QString kRifAppoggio = QStringLiteral("EN 1995-1-1 (6.3), kc,90 = 1");

// The utilisation line of a check: "η = σ/fcα1,d = 154,3 %   (reference)".
QString RigaEta(const QString& rientro, const QString& rapporto, float sollecitazione, float resistenza,
                const QString& riferimento = QString())
{
    // Builds a throwaway ControlloNodo, with an empty name, only so the ratio comes from Eta just
    // as in the joint's verdict. Percento then formats it.
    const double eta = Eta(ControlloNodo{QString(), sollecitazione, resistenza, false});
    return rientro + QStringLiteral("\u03b7 = ") + rapporto + QStringLiteral(" = ") + Percento(eta) +
           (riferimento.isEmpty() ? QString() : QStringLiteral("   (") + riferimento + QLatin1Char(')')) + LF;
}

// The sign of a passed check: strictly less under NTC 2008, not greater under NTC 2018.
QString Minore(Normativa normativa)
{
    return normativa == Normativa::NTC2018 ? QStringLiteral("  \u2264  ") : QStringLiteral("  <  ");
}

// k is printed as the subscript digit of F, α and fcα,d. etichetta is written in front of the
// first line only.
void BloccoFaccia(SuperficieRelazione& box, const QString& etichetta, int k, const Faccia& f, Normativa normativa,
                  bool estesa)
{
    const QString n = QString::number(k);
    box.Lega(Legame::ConSeguente);   // the block on one page
    box.Accoda(etichetta);
    box.Accoda(QStringLiteral(" Componente di compressione F") + n + QStringLiteral(" = ") +
               Right6(f.F / 1000) + QStringLiteral(" kN") + LF);

    box.Accoda(k16Spazi + QStringLiteral("Angolo tra componente di compressione F") + n +
               QStringLiteral(" e Fibratura: "));
    Greca(box, "a");
    box.Accoda(n + QStringLiteral(" = ") + Right6(f.angolo) + QStringLiteral("°") + LF);

    box.Accoda(k16Spazi + QStringLiteral("Resistenza a compressione inclinata fc"));
    Greca(box, "a");
    box.Accoda(n + QStringLiteral(",d = "));
    box.Accoda(Right6(f.fd) + QStringLiteral("N/mmq") + LF);

    // Without the η line, the stress line is the last of the block and is appended free. In the
    // extended report it stays bound to the η line that follows it.
    if (!estesa)
        box.Lega(Legame::Libera);
    box.Accoda(k16Spazi);
    Greca(box, "s");
    box.Accoda(QStringLiteral(" = ") + Right6(f.sigma) + QStringLiteral(" N/mmq"));
    // Whether equality passes depends on the code. With σ = fd = 5.00, NTC 2018 prints "≤ fcα,d",
    // while NTC 2008 prints "> … NON VERIFICA" (see Minore).
    if (Verificato(f.sigma, f.fd, normativa)) {
        box.Accoda(Minore(normativa) + QStringLiteral("fc"));
        Greca(box, "a");
        box.Accoda(n + QStringLiteral(",d") + LF);
    } else {
        box.Accoda(QStringLiteral("  >  fc"));
        Greca(box, "a");
        box.Accoda(n + QStringLiteral(",d  -  NON VERIFICA") + LF);
    }
    box.Lega(Legame::Libera);
    if (estesa)
        box.Accoda(RigaEta(k16Spazi, QStringLiteral("\u03c3/fc\u03b1") + n + QStringLiteral(",d"), f.sigma, f.fd,
                           kRifCompressione));
}

// Heel shear and support checks share one shape: heading, stress, verdict against a strength
// of the tie beam.
void Controllo(SuperficieRelazione& box, const char* titolo, const char* lettera, float tensione,
               float resistenza, const char* nomeResistenza, Normativa normativa, const QString& nota = QString(),
               const QString& eta = QString())
{
    box.Lega(Legame::ConSeguente);   // heading, note, stress and utilisation on one page
    box.Accoda(QStringLiteral(" "));
    box.Sottolineato(true);
    box.Accoda(QLatin1String(titolo) + LF);
    // The heading alone is underlined: an underlined blank before the letter would print as
    // a stray underscore.
    box.Sottolineato(false);
    if (!nota.isEmpty())
        box.Accoda(nota + LF);
    // This uses the same rule as BloccoFaccia: the stress line ends the bound group unless a
    // utilisation line follows it.
    if (eta.isEmpty())
        box.Lega(Legame::Libera);
    box.Accoda(QStringLiteral(" "));
    Greca(box, lettera);
    box.Accoda(QStringLiteral(" = "));
    box.Accoda(Right6(tensione) + QStringLiteral("N/mmq"));
    if (Verificato(tensione, resistenza, normativa))
        box.Accoda(Minore(normativa) + QLatin1String(nomeResistenza) + LF);
    else
        box.Accoda(QStringLiteral("  >  ") + QLatin1String(nomeResistenza) +
                   QStringLiteral(" -  NON VERIFICA") + LF);
    box.Lega(Legame::Libera);
    if (!eta.isEmpty())
        box.Accoda(eta);
    box.Accoda(LF);
}

// Fixed2 pads its output for columns. Trimming lets the value sit inside a sentence, as in "tv =
// 25.00 mm".
QString Mm(float v) { return Fixed2(v).trimmed(); }

// The notch depth limits of an NTC 2018 calculation, one line per notch.
void DettagliIntaglio(SuperficieRelazione& box, const clsNodo& nodo)
{
    box.Lega(Legame::ConSeguente);   // the section on one page
    box.Accoda(QStringLiteral(" "));
    box.Sottolineato(true);
    box.Accoda(QStringLiteral("Dettagli Costruttivi (") + DettagliCostruttivi::Riferimento + QStringLiteral(")") + LF);
    box.Sottolineato(false);
    for (const DettagliCostruttivi::LimiteIntaglio& l : DettagliCostruttivi::LimitiIntaglio(nodo)) {
        // The tests run in order, so a two-sided notch is always h/6 whatever its γ. Otherwise γ =
        // 45 gives h/4, γ = 65 gives h/6, and γ = 55 falls between the two limits.
        const QString regola = l.dueLati        ? QStringLiteral("h/6, due lati")
                               : l.gamma <= 50.0f ? QStringLiteral("h/4, \u03b3 = %1\u00b0 \u2264 50\u00b0").arg(Fixed2(l.gamma).trimmed())
                               : l.gamma > 60.0f  ? QStringLiteral("h/6, \u03b3 = %1\u00b0 > 60\u00b0").arg(Fixed2(l.gamma).trimmed())
                                                  : QStringLiteral("tra h/4 e h/6, \u03b3 = %1\u00b0").arg(Fixed2(l.gamma).trimmed());
        // This is fixed to NTC 2018 because the section is only written for NTC 2018 calculations.
        const bool ok = Verificato(l.tv, l.tvMax, Normativa::NTC2018);
        box.Accoda(QStringLiteral(" Profondità Intaglio: ") + l.simbolo + QStringLiteral(" = ") + Mm(l.tv) +
                   QStringLiteral(" mm") + (ok ? Minore(Normativa::NTC2018) : QStringLiteral("  >  ")) +
                   QStringLiteral("tv,max = ") + Mm(l.tvMax) + QStringLiteral(" mm  (") + regola +
                   QStringLiteral("; h = ") + Mm(l.h) + QStringLiteral(" mm)") +
                   (ok ? QString() : QStringLiteral("  -  NON VERIFICA")) + LF);
        box.Accoda(RigaEta(QStringLiteral("   "), l.simbolo + QStringLiteral("/tv,max"), l.tv, l.tvMax));
    }
    box.Lega(Legame::Libera);
    box.Accoda(LF);
}

// The heel length the NTC 2018 shear check counted.
QString NotaLunghezzaEfficace(const clsNodo& nodo)
{
    // Only the wording is chosen here. For example, with tv = 2 and Lv = 20, 8·tv = 16; a returned
    // lvef of 16, below Lv, prints the reduced form, while an lvef equal to Lv prints the plain
    // one.
    const float otto = 8.0f * nodo.tv;
    const float lvef = DettagliCostruttivi::LunghezzaEfficace(nodo.Lv, nodo.tv);
    if (lvef < nodo.Lv)
        return QStringLiteral(" lv,ef = min(Lv; 8\u00b7tv) = 8\u00b7tv = ") + Fixed2(lvef).trimmed() +
               QStringLiteral(" cm  (Lv = ") + Fixed2(nodo.Lv).trimmed() + QStringLiteral(" cm ridotta; ") +
               DettagliCostruttivi::Riferimento + QLatin1Char(')');
    return QStringLiteral(" lv,ef = Lv = ") + Fixed2(lvef).trimmed() + QStringLiteral(" cm  (non supera 8\u00b7tv = ") +
           Fixed2(otto).trimmed() + QStringLiteral(" cm)");
}


// The support's data the support check reads, under the notch geometry.
void DatiAppoggio(SuperficieRelazione& box, const clsNodo& nodo)
{
    box.Accoda(QStringLiteral(" Reazione Appoggio:       R   = ") + Right5(nodo.ReazioneY) + QStringLiteral(" kN") + LF);
    Geometria(box, " Lunghezza Appoggio:      La  = ", nodo.LunghezzaAppoggio);
    // LAppEfficace is divided by 10 so it prints in cm beside La. A stored 150 prints as 15.
    box.Accoda(QStringLiteral(" Lunghezza Efficace:      Lef = ") + Right5(nodo.LAppEfficace / 10.0f) +
               QStringLiteral(" cm.  = min(2\u00b7La; La + h/3; 40 cm), h = altezza del Puntone") + LF);
}

// The joint's verdict over every check the report states, and the check that governs it.
void Esito(SuperficieRelazione& box, const clsNodo& nodo, Normativa normativa)
{
    // These are the same checks the verdict is computed from, so the verdict line and the
    // governing check always agree.
    const std::vector<ControlloNodo> controlli = ControlliNodo(nodo, normativa);
    QString riga = TuttiSuperati(controlli) ? QStringLiteral(" ESITO: VERIFICATO") : QStringLiteral(" ESITO: NON VERIFICATO");
    // Determinante returns a negative value when no check governs. The verdict is then printed
    // without the parenthesis.
    if (const int d = Determinante(controlli); d >= 0) {
        const ControlloNodo& c = controlli[static_cast<std::size_t>(d)];
        riga += QStringLiteral("   (verifica determinante: ") + c.nome + QStringLiteral(", \u03b7 = ") + Percento(Eta(c)) +
                QLatin1Char(')');
    }
    box.Grassetto(true);
    box.Lega(Legame::ConPrecedente);   // never alone at the top of a page
    box.Accoda(riga + LF);
    box.Lega(Legame::Libera);
    box.Grassetto(false);
    box.Accoda(LF);
}
}

// A type counts as a notch joint exactly when TipoNodo::perNome finds it. CreaRelVerNodi uses this
// test to choose this report.
bool TipoDenteSemplice(const QString& tipoNodo)
{
    return TipoNodo::perNome(tipoNodo) != nullptr;
}

void creaRelVerNodiCapriataDenteSemplice(SuperficieRelazione& box, const clsNodo& nodo,
                                         const FonteCoefficienti& coefficienti)
{
    const TipoNodo* tipo = TipoNodo::perNome(QString::fromStdString(nodo.TipoNodo));
    // An unknown type writes nothing at all, not even the geometry.
    if (tipo == nullptr)
        return;

    // The text attributes are reset because callers may leave a bold font, underline or another
    // font set.
    box.NomeFont(kCorpo);
    box.DimensioneFont(8);
    box.Grassetto(false);
    box.Sottolineato(false);

    const Normativa normativa = coefficienti.normativa();
    const bool estesa = RelazioneEstesa(coefficienti);
    // The support data and the support check both need a tie-rafter joint with a non-zero reaction
    // and a non-zero support length. If either value is zero, both are left out.
    const bool appoggio = tipo->famiglia == FamigliaRelazione::CatenaPuntone && nodo.ReazioneY != 0 &&
                          nodo.LunghezzaAppoggio != 0;
    box.Lega(Legame::ConSeguente);   // the geometry on one page, with the title when it follows one
    switch (tipo->famiglia) {
    case FamigliaRelazione::CatenaPuntone:
        Geometria(box, " Profondità Intaglio:     tv  = ", nodo.tv);
        Geometria(box, " Lunghezza Resistente:    Lv  = ", nodo.Lv);
        if (estesa && appoggio)
            DatiAppoggio(box, nodo);
        break;
    case FamigliaRelazione::PuntoneSaetta:
        Geometria(box, " Profondità Intaglio:     tv  = ", nodo.tv);
        break;
    case FamigliaRelazione::Monaco:
        // The king post's rear steps have no heels.
        Geometria(box, " Profondità Intaglio:     tv1 = ", nodo.tv);
        // A heel length is printed only when the type uses that measure.
        if (tipo->UsaMisura(2))
            Geometria(box, " Lunghezza Resistente:    Lv1 = ", nodo.Lv);
        Geometria(box, " Profondità Intaglio:     tv2 = ", nodo.tvB);
        if (tipo->UsaMisura(4))
            Geometria(box, " Lunghezza Resistente:    Lv2 = ", nodo.LvB);
        break;
    }
    box.Lega(Legame::Libera);
    box.Accoda(LF);

    // The notch limits come after the geometry and before the coefficients. Coefficients and bars
    // are written by the common functions shared with other reports.
    if (normativa == Normativa::NTC2018)
        DettagliIntaglio(box, nodo);

    CreaRelValNorm(box, nodo, coefficienti);
    CreaRelParamAste(box, nodo, estesa);

    box.Lega(Legame::ConSeguente);   // the heading with the first face
    box.Accoda(QStringLiteral(" "));
    box.Sottolineato(true);
    box.Accoda(QStringLiteral("Verifica a Compressione Inclinata rispetto le fibrature") + LF);
    box.Sottolineato(false);

    // A king post writes its left strut here, its right strut further down, and no tie checks in
    // between. Other families write their faces here without a side heading.
    const bool monaco = tipo->famiglia == FamigliaRelazione::Monaco;
    if (monaco) {
        box.Accoda(LF);
        box.Accoda(QStringLiteral(" Saetta di sinistra") + LF);
        box.Accoda(LF);
    }
    BloccoFaccia(box, tipo->etichetteFacce[0], 1, {nodo.F1, nodo.Angolo1, nodo.fd1, nodo.tens1}, normativa, estesa);
    // An arretrato type has a single compressed face, so face 2 is skipped.
    if (!tipo->arretrato)
        BloccoFaccia(box, tipo->etichetteFacce[1], 2, {nodo.F2, nodo.Angolo2, nodo.fd2, nodo.tens2}, normativa, estesa);
    box.Accoda(LF);

    if (tipo->famiglia == FamigliaRelazione::CatenaPuntone) {
        // Bar 1 is the tie beam. Its design strengths fvd and fc90d are the resistances for the
        // shear and support checks. Item indices start at 1.
        const auto catena = nodo.Asta->Item(1);
        Controllo(box, "Verifica a Taglio - tallone", "t", nodo.tau, catena->Res_Fvd, "fvd", normativa,
                  normativa == Normativa::NTC2018 ? NotaLunghezzaEfficace(nodo) : QString(),
                  estesa ? RigaEta(QStringLiteral(" "), QStringLiteral("\u03c4/fvd"), nodo.tau, catena->Res_Fvd, kRifTaglio)
                         : QString());
        if (appoggio)
            Controllo(box, "Verifica Appoggio - Compressione Perpendicolare alla fibratura", "s",
                      nodo.tens3, catena->Res_Fc90d, "fc90d", normativa, QString(),
                      estesa ? RigaEta(QStringLiteral(" "), QStringLiteral("\u03c3/fc90d"), nodo.tens3, catena->Res_Fc90d,
                                       kRifAppoggio + QStringLiteral("; \u03c3 = R/(B\u00b7Lef)"))
                             : QString());
    }

    if (monaco) {
        // Binds the right-strut heading and its blank line to the first face block that follows,
        // so the heading never ends a page alone.
        box.Lega(Legame::ConSeguente);
        box.Accoda(QStringLiteral(" Saetta di destra") + LF);
        box.Accoda(LF);
        BloccoFaccia(box, tipo->etichetteFacce[0], 1, {nodo.F1B, nodo.Angolo1B, nodo.fd1B, nodo.tens1B}, normativa, estesa);
        if (!tipo->arretrato)
            BloccoFaccia(box, tipo->etichetteFacce[1], 2, {nodo.F2B, nodo.Angolo2B, nodo.fd2B, nodo.tens2B}, normativa,
                         estesa);
        box.Accoda(LF);
    }
    // The verdict line appears only in the extended NTC 2018 report. The NTC 2008 report ends with
    // the last check.
    if (estesa)
        Esito(box, nodo, normativa);
}

}
