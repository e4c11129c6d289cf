/*
 * Checks the joint editor's fields in a fixed order of steps: type, notch measures, support, each
 * bar, notch depth against bar depth, then joint geometry. It stops at the first failure with a
 * rejection naming the field kind, its index, an Italian message and the step number. When no
 * check fails, a default-constructed result is returned.
 */
#include "calcolo/ValidazioneNodo.h"

#include "calcolo/GeometriaNodo.h"
#include "calcolo/LimitiFisici.h"
#include "calcolo/Numeri.h"
#include "calcolo/ProprietaMateriali.h"
#include "calcolo/TestiBrevi.h"
#include "calcolo/TipiNodo.h"

#include <cmath>
#include <optional>

namespace {

// Bar numbers in messages read "Asta N. 2".
QString numeroAsta(int i) { return QLatin1Char(' ') + QString::number(i); }

// Units appended by LimitiFisici::AlPiu to the upper-bound messages.
const QString cm = QStringLiteral("cm");
const QString kN = QStringLiteral("kN");

// Builds a failed result: the field kind, its index (bar or measure number, 0 for a single field),
// the message and the step number.
EsitoValidazione Rifiuto(CampoNodo::Tipo tipo, int indice, const QString& messaggio, int passo)
{
    return EsitoValidazione{false, CampoNodo{tipo, indice}, messaggio, passo};
}

}  // namespace

EsitoValidazione ValidaNodo(const DatiNodo& dati)
{
    using T = CampoNodo::Tipo;

    // 1. Joint type.
    const TipoNodo* tipo = TipoNodo::perNome(dati.tipo);
    // The type is looked up before the emptiness check. An unknown non-empty name leaves tipo
    // null, which skips steps 2, 5 and 6 and the tie's angle rule without a message of its own.
    if (dati.tipo.isEmpty())
        return Rifiuto(T::TipoNodo, 0, QStringLiteral("Selezionare Tipo Unione"), 1);

    // 2. Notch measures that the type asks for.
    for (int i = 1; i <= 4 && tipo; ++i) {
        // Only the measures a1..a4 the type uses are read; an unused measure is never checked.
        if (!tipo->UsaMisura(i))
            continue;
        const std::optional<float> v = Numeri::LeggiFloat(dati.misure[static_cast<std::size_t>(i - 1)]);
        // !(*v > 0) also refuses NaN. The message tells an unreadable field (v empty) from a value
        // of 0 or below.
        if (!v || !(*v > 0.0f))
            return Rifiuto(T::Misura, i,
                           QStringLiteral("Inserire Misura Intaglio ") + tipo->didascalie[static_cast<std::size_t>(i - 1)] +
                               (v ? QStringLiteral(" >0.") : QStringLiteral(", con formato Numerico Corretto.")), 2);
        if (*v > LimitiFisici::Lunghezza)
            return Rifiuto(T::Misura, i,
                           QStringLiteral("Inserire Misura Intaglio ") + tipo->didascalie[static_cast<std::size_t>(i - 1)] +
                               LimitiFisici::AlPiu(LimitiFisici::Lunghezza, cm) + QLatin1Char('.'), 2);
    }

    // 3. Support values: an empty field means no support.
    auto supporto = [](const QString& t) { return t.trimmed().isEmpty() ? QStringLiteral("0") : t; };
    // Blank support fields read as "0", so they pass. The dereferences of LeggiFloat below rely on
    // EUnNumero having accepted the same text.
    if (!Numeri::EUnNumero(supporto(dati.reazione)))
        return Rifiuto(T::Reazione, 0, QStringLiteral("Inserire Reazione Vincolare con formato Numerico Corretto."), 3);
    if (!Numeri::EUnNumero(supporto(dati.appoggio)))
        return Rifiuto(T::Appoggio, 0, QStringLiteral("Inserire Lunghezza Appoggio con formato Numerico Corretto."), 3);
    // A bearing length below zero has no meaning (zero: no support check). The reaction's
    // sign is ignored by the check.
    if (*Numeri::LeggiFloat(supporto(dati.appoggio)) < 0.0f)
        return Rifiuto(T::Appoggio, 0, QStringLiteral("Inserire Lunghezza Appoggio positiva, o zero se non c'è appoggio."), 3);
    // Only the reaction's magnitude is bounded: with a limit of 500, both 600 and -600 are
    // refused.
    if (std::fabs(*Numeri::LeggiFloat(supporto(dati.reazione))) > LimitiFisici::Forza)
        return Rifiuto(T::Reazione, 0,
                       QStringLiteral("Inserire Reazione Vincolare") + LimitiFisici::AlPiu(LimitiFisici::Forza, kN) +
                           QStringLiteral(" (in valore assoluto)."),
                       3);
    if (*Numeri::LeggiFloat(supporto(dati.appoggio)) > LimitiFisici::Lunghezza)
        return Rifiuto(T::Appoggio, 0,
                       QStringLiteral("Inserire Lunghezza Appoggio") + LimitiFisici::AlPiu(LimitiFisici::Lunghezza, cm) +
                           QLatin1Char('.'),
                       3);

    // 4. Bars.
    for (int i = 1; i <= static_cast<int>(dati.aste.size()); ++i) {
        // Bars are counted from 1, both in messages and in the field index.
        const DatiAsta& a = dati.aste[static_cast<std::size_t>(i - 1)];
        const QString n = numeroAsta(i);
        if (a.sezione.isEmpty())
            return Rifiuto(T::Sezione, i, QStringLiteral("Selezionare Tipo Sezione Asta N.") + n, 4);
        // A circular section's width field holds its radius, hence the different caption.
        const QString prefisso = a.sezione == QStringLiteral("Circolare")
                                     ? QStringLiteral("Inserire Raggio Sezione Asta N.")
                                     : QStringLiteral("Inserire Base Sezione Asta N.");
        const std::optional<float> b = Numeri::LeggiFloat(a.base);
        // As for the measures, an unreadable width and a width of 0 or below get different
        // wording.
        if (!b || !(*b > 0.0f))
            return Rifiuto(T::Base, i,
                           prefisso + n + (b ? QStringLiteral(" >0.") : QStringLiteral(" con formato Numerico Corretto.")), 4);
        if (*b > LimitiFisici::Lunghezza)
            return Rifiuto(T::Base, i, prefisso + n + LimitiFisici::AlPiu(LimitiFisici::Lunghezza, cm) + QLatin1Char('.'), 4);
        // Height is checked only for rectangular sections; any other section name skips it.
        if (a.sezione == QStringLiteral("Rettangolare")) {
            const std::optional<float> h = Numeri::LeggiFloat(a.altezza);
            if (!h || !(*h > 0.0f))
                return Rifiuto(T::Altezza, i,
                               QStringLiteral("Inserire Altezza Sezione Asta N.") + n +
                                   (h ? QStringLiteral(" >0.") : QStringLiteral(" con formato Numerico Corretto.")), 4);
            if (*h > LimitiFisici::Lunghezza)
                return Rifiuto(T::Altezza, i,
                               QStringLiteral("Inserire Altezza Sezione Asta N.") + n +
                                   LimitiFisici::AlPiu(LimitiFisici::Lunghezza, cm) + QLatin1Char('.'),
                               4);
        }
        // An empty angle is allowed; step 6 reads it as 0.
        if (!a.angolo.isEmpty()) {
            const std::optional<float> g = Numeri::LeggiFloat(a.angolo);
            if (!g)
                return Rifiuto(T::Angolo, i,
                               QStringLiteral("Inserire Angolo Asta N.") + n + QStringLiteral(" con formato Numerico Corretto."), 4);
            if (*g < 0.0f)
                return Rifiuto(T::Angolo, i, QStringLiteral("Inserire Angolo Asta N.") + n + QStringLiteral(" positivo."), 4);
            // The type's horizontal bar, the tie, must lie at 0°; an empty angle there passes as
            // well.
            if (*g != 0.0f && tipo && i == tipo->astaOrizzontale)
                return Rifiuto(T::Angolo, i,
                               QStringLiteral("L'Angolo dell'Asta N.") + n +
                                   QStringLiteral(", Ossia della catena deve essere ZERO."), 4);
        }
        // An empty axial force is allowed; a non-empty one must be a number before its magnitude
        // is bounded.
        if (!a.sforzo.isEmpty() && !Numeri::EUnNumero(a.sforzo))
            return Rifiuto(T::Sforzo, i,
                           QStringLiteral("Inserire Sforzo Assiale Asta N.") + n +
                               QStringLiteral(" con formato Numerico Corretto."), 4);
        if (!a.sforzo.isEmpty() && std::fabs(*Numeri::LeggiFloat(a.sforzo)) > LimitiFisici::Forza)
            return Rifiuto(T::Sforzo, i,
                           QStringLiteral("Inserire Sforzo Assiale Asta N.") + n +
                               LimitiFisici::AlPiu(LimitiFisici::Forza, kN) + QStringLiteral(" (in valore assoluto)."),
                           4);
        // Material numbers start at 1; 0 or less means no material chosen.
        if (a.materiale.numero < 1)
            return Rifiuto(T::Materiale, i, QStringLiteral("Specificare Materiale Asta N.") + n, 4);
        // γM is that of the material's timber type: never guessed, never 1 by default.
        if (a.materiale.tipologia == Tipologia::Nessuna)
            return Rifiuto(T::Materiale, i,
                           QStringLiteral("Il Materiale N. %1 \"%2\" dell'Asta N.%3 non ha la Tipologia "
                                          "(legno massiccio, lamellare, ...) che ne dà il coefficiente \u03b3M.\n"
                                          "Impostarla nella sua Scheda (Tabella Materiali).")
                               .arg(a.materiale.numero)
                               .arg(Abbreviato(a.materiale.descrizione))
                               .arg(n),
                           4);
        // Every material property is tested against its range; the first non-empty out-of-range
        // text becomes the message.
        for (const ProprietaMateriale& p : ProprietaMateriale::Tutte())
            if (const QString fuori = p.FuoriIntervallo(a.materiale.Valore(p.colonna)); !fuori.isEmpty())
                return Rifiuto(T::Materiale, i,
                               QStringLiteral("Il Materiale N. %1 dell'Asta N.%2: ").arg(a.materiale.numero).arg(n) + fuori,
                               4);
    }

    // 5. Each notch may take less than half the depth of the notched bar: tv, and a king
    // post's second notch tv2 (txtMis(3)) as its first. A circular bar's depth is its
    // diameter, twice the radius held in its width field.
    if (tipo && tipo->astaIntagliata <= static_cast<int>(dati.aste.size())) {
        // astaIntagliata is taken as a 1-based bar number.
        const DatiAsta& intagliata = dati.aste[static_cast<std::size_t>(tipo->astaIntagliata - 1)];
        const bool circolare = intagliata.sezione == QStringLiteral("Circolare");
        // A circular bar's depth is twice its radius: radius 10 gives h = 20, so the notch must
        // stay below 10.
        std::optional<float> h = Numeri::LeggiFloat(circolare ? intagliata.base : intagliata.altezza);
        if (h && circolare)
            *h *= 2.0f;
        // Measure 1 (tv) is always tested; measure 3 (tv2) only when the type uses it.
        for (int i : {1, 3}) {
            if (i != 1 && !tipo->UsaMisura(i))
                continue;
            const std::optional<float> tv = Numeri::LeggiFloat(dati.misure[static_cast<std::size_t>(i - 1)]);
            // An unreadable notch or depth skips the test. !(tv < h/2) also refuses exactly half:
            // with h = 24, tv = 12 fails and 11.9 passes.
            if (tv && h && !(*tv < *h / 2.0f))
                return Rifiuto(T::Misura, i,
                               QStringLiteral("La Misura dell'Intaglio %1 deve essere MINORE della metà dell'Altezza ")
                                       .arg(i == 1 ? QStringLiteral("tv") : QStringLiteral("tv2")) +
                                   tipo->nomeIntagliata,
                               5);
        }
    }

    // 6. The geometry of the joint must exist for its inclinations and notches.
    if (tipo) {
        // Empty or unreadable values become 0, so each bar keeps its position in both vectors.
        std::vector<double> angoli, altezze;
        for (const DatiAsta& a : dati.aste) {
            angoli.push_back(Numeri::LeggiFloat(a.angolo).value_or(0.0f));
            // Depth is the height for a rectangular section and the width field's value as it
            // stands otherwise.
            altezze.push_back(Numeri::LeggiFloat(a.sezione.trimmed() == QStringLiteral("Rettangolare") ? a.altezza : a.base)
                                  .value_or(0.0f));
        }
        std::array<double, 4> misure{};
        for (std::size_t i = 0; i < 4; ++i)
            misure[i] = Numeri::LeggiFloat(dati.misure[i]).value_or(0.0f);
        // AngoliValidi and DentiValidi fill e with the offending bar or measure and the message.
        FuoriGeometria e;
        if (!AngoliValidi(*tipo, angoli, e))
            return Rifiuto(T::Angolo, e.asta, e.messaggio, 6);
        if (!DentiValidi(*tipo, angoli, altezze, misure, e))
            return Rifiuto(T::Misura, e.misura, e.messaggio, 6);
    }
    return {};
}
