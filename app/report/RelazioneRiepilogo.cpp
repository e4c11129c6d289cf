/*
 * Turns the register of joints into summary rows, one per joint and numbered from 1, and composes
 * the report's cover page and summary table from those rows on a SuperficieRelazione. Riepilogo
 * runs first, since both composers read its rows. NodiNonVerificati counts the rows whose esito is
 * false, for the cover and for the table's closing line. Each composer clears the surface before
 * writing, so calling one after the other leaves only the second one's text. Carattere sets the
 * whole character format before each block of text, because every appended run takes the format in
 * force.
 */
#include "report/RelazioneRiepilogo.h"

#include "report/FormatiRelazione.h"

#include "calcolo/ControlliNodo.h"
#include "calcolo/NodoVerificato.h"
#include "calcolo/TestiBrevi.h"

#include <QStringList>

#include <algorithm>

namespace Relazione {

namespace {
const QString kCorpo = QStringLiteral("Courier New");
const QString kTitolo = QStringLiteral("Times New Roman");
const QString LF = QStringLiteral("\n");

// Sets the whole character format at once and turns underline off, so a format left by an earlier
// block (the underlined table header, say) does not carry into the next one.
void Carattere(SuperficieRelazione& box, const QString& font, int punti, bool grassetto)
{
    box.NomeFont(font);
    box.DimensioneFont(punti);
    box.Grassetto(grassetto);
    box.Sottolineato(false);
}

// Pads on the right but never cuts: "Data:" in a column of 22 gets 17 spaces after it, while a
// text longer than larghezza is kept whole and pushes the following columns to the right.
QString Colonna(const QString& testo, int larghezza) { return testo.leftJustified(larghezza, QLatin1Char(' ')); }
}  // namespace

std::vector<RigaRiepilogo> Riepilogo(const clsGenVerNodi& registro, const FonteCoefficienti& coefficienti)
{
    std::vector<RigaRiepilogo> righe;
    const Normativa normativa = coefficienti.normativa();
    // The register is indexed from 1 to Count(), and the same n becomes the row's numero, so row
    // numbers match joint numbers.
    for (int n = 1; n <= registro.Nodi->Count(); ++n) {
        const clsNodo& nodo = *registro.Nodi->Item(n);
        RigaRiepilogo r;
        r.numero = n;
        r.tipo = QString::fromStdString(nodo.TipoNodo).trimmed();
        // Only a verified joint gets esito, the deciding check and its ratio; an unverified one
        // keeps RigaRiepilogo's defaults for them.
        r.verificato = NodoVerificato(nodo, normativa);
        if (r.verificato) {
            const std::vector<ControlloNodo> controlli = ControlliNodo(nodo, normativa);
            r.esito = TuttiSuperati(controlli);
            // A negative index means no deciding check was found; the row then keeps an empty
            // determinante and the default eta.
            if (const int d = Determinante(controlli); d >= 0) {
                r.determinante = controlli[static_cast<std::size_t>(d)].nome;
                r.eta = Eta(controlli[static_cast<std::size_t>(d)]);
            }
        }
        righe.push_back(r);
    }
    return righe;
}

int NodiNonVerificati(const std::vector<RigaRiepilogo>& righe)
{
    return static_cast<int>(std::count_if(righe.begin(), righe.end(), [](const RigaRiepilogo& r) { return !r.esito; }));
}

void CreaRelCopertina(SuperficieRelazione& box, const DatiProgetto& progetto, const FonteCoefficienti& coefficienti,
                      const std::vector<RigaRiepilogo>& righe, const QDate& data)
{
    box.Cancella();
    Carattere(box, kTitolo, 12, false);
    box.Accoda(LF + LF + LF);
    Carattere(box, kTitolo, 20, true);
    box.Accoda(QStringLiteral(" RELAZIONE DI CALCOLO") + LF);
    Carattere(box, kTitolo, 14, false);
    box.Accoda(QStringLiteral(" Verifica delle Unioni a Dente nelle Capriate in Legno") + LF);
    box.Accoda(QStringLiteral(" ") + Normative::Titolo(coefficienti.normativa()) + LF);
    box.Accoda(LF + LF);

    // A long field shows a prefix: the cover stays one page.
    Carattere(box, kTitolo, 12, false);
    for (const DatiProgetto::Campo& campo : DatiProgetto::Campi()) {
        // The notes are left out of the field list because they are written whole after the loop.
        if (campo.membro == &DatiProgetto::note)
            continue;
        const QString valore = progetto.*campo.membro;
        box.Grassetto(true);
        box.Accoda(QStringLiteral(" ") + QString::fromUtf8(campo.etichetta) + QStringLiteral(":  "));
        box.Grassetto(false);
        // An empty field prints an en dash; any other value is cut to 120 characters by
        // Abbreviato.
        box.Accoda((valore.isEmpty() ? QStringLiteral("\u2013") : Abbreviato(valore, 120)) + LF);
    }
    if (!progetto.note.isEmpty()) {
        // Every line of the notes, whole (they are at most DatiProgetto::MassimoNote
        // characters): the cover goes on over a page when they need it.
        box.Accoda(LF);
        box.Grassetto(true);
        // The heading line ends while ConSeguente is in force, so a page never ends between
        // "Note:" and the first note line; Libera is restored before the notes so they may break
        // anywhere.
        box.Lega(SuperficieRelazione::Legame::ConSeguente);
        box.Accoda(QStringLiteral(" Note:") + LF);
        box.Lega(SuperficieRelazione::Legame::Libera);
        box.Grassetto(false);
        for (const QString& riga : progetto.note.split(LF))
            box.Accoda(QStringLiteral(" ") + riga + LF);
    }
    box.Accoda(LF + LF);
    Carattere(box, kCorpo, 9, false);
    // Each line is one space, a 22-character label column, then the value: "Normativa:" has 10
    // characters, so 12 spaces follow it and every value starts at the same column.
    auto riga = [&box](const char* etichetta, const QString& valore) {
        box.Accoda(QStringLiteral(" ") + Colonna(QString::fromUtf8(etichetta), 22) + valore + LF);
    };
    riga("Normativa:", Normative::Titolo(coefficienti.normativa()));
    riga("Classe di Servizio:", coefficienti.strClasse());
    riga("Nodi del calcolo:", QString::number(righe.size()));
    riga("Nodi non verificati:", QString::number(NodiNonVerificati(righe)));
    riga("Data:", data.toString(QStringLiteral("dd/MM/yyyy")));
    riga("Programma:", QStringLiteral("Trevon-SL (libreria di calcolo QOR_TRVSL10)"));
}

void CreaRelRiepilogo(SuperficieRelazione& box, const std::vector<RigaRiepilogo>& righe)
{
    // Clears first, so the table replaces whatever the surface held, the cover included.
    box.Cancella();
    Carattere(box, kTitolo, 12, true);
    box.Accoda(QStringLiteral(" RIEPILOGO DELLE VERIFICHE") + LF);
    Carattere(box, kCorpo, 8, false);
    box.Accoda(LF);
    box.Sottolineato(true);
    // The header widths match the rows below: " Nodo  " is 7 characters, like one space, a 4-wide
    // number and two spaces; "η max" is right-aligned in 9 and padded to 11, like each ratio.
    box.Accoda(QStringLiteral(" Nodo  ") + Colonna(QStringLiteral("Tipologia"), 36) + Colonna(QStringLiteral("\u03b7 max").rightJustified(9, QLatin1Char(' ')), 11) +
               QStringLiteral("Esito") + LF);
    box.Sottolineato(false);
    for (const RigaRiepilogo& r : righe) {
        const QString esito = r.esito ? QStringLiteral("VERIFICATO") : QStringLiteral("NON VERIFICATO");
        // An unverified joint has no ratio to show, so an en dash takes its place.
        const QString eta = r.verificato ? FormatiRelazione::Percento(r.eta) : QStringLiteral("\u2013");
        // The type is cut to 34 characters inside a 36-wide column, which leaves at least two
        // spaces before the ratio; an empty type prints as an en dash.
        box.Accoda(QStringLiteral(" ") + QString::number(r.numero).rightJustified(4, QLatin1Char(' ')) +
                   QStringLiteral("  ") + Colonna(Abbreviato(r.tipo.isEmpty() ? QStringLiteral("\u2013") : r.tipo, 34), 36) +
                   Colonna(eta.rightJustified(9, QLatin1Char(' ')), 11) + esito + LF);
        // The second line is indented by 7 spaces so it starts under the Tipologia column.
        box.Accoda(QStringLiteral("       ") +
                   (r.verificato ? QStringLiteral("verifica determinante: ") + r.determinante
                                 : QStringLiteral("nodo non verificato (registrare e verificare il nodo)")) +
                   LF);
    }
    box.Accoda(LF);
    const int falliti = NodiNonVerificati(righe);
    box.Grassetto(true);
    // The same count the cover shows, given against the total number of rows.
    box.Accoda(QStringLiteral(" Nodi che non soddisfano le verifiche: %1 su %2").arg(falliti).arg(righe.size()) + LF);
    box.Grassetto(false);
}

}
