/*
 * Turns a joint's typed editor data into bar records in the register, derives their section
 * properties and design strengths, and runs the verification of the joint's type. RegistraNodo
 * reads each text as a float, computes the section, then the design strengths when a material is
 * chosen, and finally modifies or appends the bars, removes surplus ones and records timber type
 * and load duration in their side tables. RicalcolaCalcolo repeats the strengths and the
 * verification for every registered joint. EseguiVerifica turns the verification's failures into
 * an EsitoVerifica, and VerificaNodo applies effective heel lengths under NTC 2018 only while the
 * type's method runs.
 */
#include "calcolo/RegistrazioneNodo.h"

#include "calcolo/ControlliNodo.h"
#include "calcolo/DettagliCostruttivi.h"
#include "calcolo/Numeri.h"
#include "calcolo/TipiNodo.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// Empty or unreadable text counts as 0, so a blank field is registered as zero instead of being
// refused.
float numero(const QString& testo) { return Numeri::LeggiFloat(testo).value_or(0.0f); }

}  // namespace

void CalcolaSezione(clsAsta& a, float piGreco)
{
    // With a zero dimension, or a section name other than the two below, area and moduli keep
    // their previous values.
    if (a.Base == 0.0f || a.Altezza == 0.0f)
        return;
    const QString sezione = QString::fromStdString(a.TipoSezione).trimmed();
    if (sezione == QStringLiteral("Rettangolare")) {
        // Computed in double and rounded to float once. For example h = 200, b = 100 gives area
        // 20000, I = 200³·100/12 ≈ 6.667e7 and W = 200²·100/6 ≈ 666667.
        const double h = a.Altezza;
        const double b = a.Base;
        a.area = static_cast<float>(h * b);
        a.ModInerzia = static_cast<float>(std::pow(h, 3) * b / 12.0);
        a.ModResistenza = static_cast<float>(std::pow(h, 2) * b / 6.0);
    } else if (sezione == QStringLiteral("Circolare")) {
        // Base holds the radius here: area = (2r)²·π/4 = πr², I = πr⁴/4 and W = I/r. For example r
        // = 50 gives an area of about 7854.
        const double r = a.Base;
        a.area = static_cast<float>(std::pow(2.0 * r, 2) * piGreco / 4.0);
        a.ModInerzia = static_cast<float>(std::pow(r, 4) * piGreco / 4.0);
        a.ModResistenza = static_cast<float>(static_cast<double>(a.ModInerzia) / r);
    }
}

float GammaMUsato(const Coefficienti& c, int tipologia)
{
    // A type that has no row in this standard's table gives NaN, so every design strength divided
    // by it becomes NaN. A non-positive coefficient, or no type at all, falls back to 1.
    if (tipologia != Tipologia::Nessuna && c.RigaTipologia(tipologia) == 0)
        return std::numeric_limits<float>::quiet_NaN();
    const float gm = tipologia == Tipologia::Nessuna ? 1.0f : c.gammaMTipologia(tipologia);
    return gm > 0.0f ? gm : 1.0f;
}

QString TipologiaSenzaRiga(const DatiNodo& dati, const Coefficienti& c)
{
    // Returns the first bar, in order, that has a material whose type this standard's table lacks;
    // k + 1 is the 1-based bar number, and the empty string means every bar is acceptable.
    for (std::size_t k = 0; k < dati.aste.size(); ++k) {
        const int t = dati.aste[k].materiale.tipologia;
        if (dati.aste[k].materiale.numero >= 1 && t != Tipologia::Nessuna && c.RigaTipologia(t) == 0)
            return QStringLiteral("Il Materiale dell'Asta N. %1 è di Tipologia \"%2\", che la %3 non prevede "
                                  "(la sua Tabella 4.4.III non ne dà il coefficiente \u03b3M).\n"
                                  "Scegliere la NTC 2018 o un altro Materiale.")
                .arg(k + 1)
                .arg(Tipologia::Nome(t), Normative::Nome(c.normativa));
    }
    return {};
}

void CalcolaResistenzeProgetto(clsAsta& a, const Coefficienti& c)
{
    // This overload takes the timber type from the bar's stored material description.
    CalcolaResistenzeProgetto(a, c, Tipologia::DaDescrizione(QString::fromStdString(a.DescrizioneMateriale)));
}

void RicalcolaCalcolo(clsGenVerNodi& registro, const Coefficienti& c, const TipologieMateriali& tipologie,
                      const DurateCarico& durate)
{
    // Register collections are 1-based. Joints with no type or no registered bars are skipped,
    // bars with no material keep their design strengths, and the verification's outcome is not
    // returned.
    for (int n = 1; n <= registro.Nodi->Count(); ++n) {
        clsNodo& nodo = *registro.Nodi->Item(n);
        if (nodo.TipoNodo.empty() || !nodo.AsteReg)
            continue;
        for (int k = 1; k <= nodo.Asta->Count(); ++k) {
            clsAsta& a = *nodo.Asta->Item(k);
            if (a.NumeroMateriale >= 1)
                CalcolaResistenzeProgetto(a, c, tipologie.Di(a), durate.Di(nodo));
        }
        EseguiVerifica(registro, static_cast<std::int16_t>(n), c.normativa);
    }
}

void CalcolaResistenzeProgetto(clsAsta& a, const Coefficienti& c, int tipologia, int durata)
{
    // Each design strength is characteristic · kmod / γM; for example Ft0k 14 with kmod 0.8 and γM
    // 1.4 gives 8. A zero axial force takes the compression strength for Res_Fd.
    const float kmod = c.valKmod(durata);
    const float gm = GammaMUsato(c, tipologia);
    a.Res_Fd = ((a.SforzoAssiale > 0.0f ? a.Res_Ft0k : a.Res_Fc0k) * kmod) / gm;
    a.Res_Fc0d = (a.Res_Fc0k * kmod) / gm;
    a.Res_Fvd = (a.Res_Fvk * kmod) / gm;
    a.Res_Fc90d = (a.Res_Fc90k * kmod) / gm;
}

bool RegistraNodo(clsGenVerNodi& registro, std::int16_t n, clsNodo& nodo, const DatiNodo& dati,
                  const Coefficienti& c, float piGreco, TipologieMateriali* tipologie, DurateCarico* durate)
{
    // An unknown type name returns false before anything in the joint is changed.
    const TipoNodo* tipo = TipoNodo::perNome(dati.tipo);
    if (tipo == nullptr)
        return false;
    nodo.TipoNodo = dati.tipo.toStdString();
    // Reaction and bearing length are read only for support types; for other types the joint keeps
    // its previous values.
    if (tipo->appoggio) {
        nodo.ReazioneY = numero(dati.reazione);
        nodo.LunghezzaAppoggio = numero(dati.appoggio);
    }
    // Measure i is stored through the member pointer MisureNodo[i-1] only when the type uses it;
    // unused measures keep their values.
    for (int i = 1; i <= 4; ++i)
        if (tipo->UsaMisura(i))
            nodo.*MisureNodo[static_cast<std::size_t>(i - 1)] = numero(dati.misure[static_cast<std::size_t>(i - 1)]);

    const int aste = static_cast<int>(dati.aste.size());
    for (int k = 1; k <= aste; ++k) {
        const DatiAsta& d = dati.aste[static_cast<std::size_t>(k - 1)];
        auto a = std::make_shared<clsAsta>();
        // A non-rectangular section takes its height from the base field, so CalcolaSezione's
        // nonzero check passes when only the radius is typed.
        a->Altezza = d.sezione.trimmed() == QStringLiteral("Rettangolare") ? numero(d.altezza) : numero(d.base);
        a->Angolo = numero(d.angolo);
        a->Base = numero(d.base);
        // The sign typed by the user is not kept: the verifications use the magnitude.
        a->SforzoAssiale = std::fabs(numero(d.sforzo));
        a->TipoSezione = d.sezione.toStdString();
        // This runs after Base, Altezza and TipoSezione are set, because it reads all three.
        CalcolaSezione(*a, piGreco);
        if (d.materiale.numero >= 1) {
            // The material is copied first because the design strengths are computed from its
            // characteristic values.
            d.materiale.CopiaIn(*a);
            CalcolaResistenzeProgetto(*a, c, d.materiale.tipologia, dati.durata);
        }
        // A type changed to one with more bars than were registered: the new bars are
        // appended, as only registered bars can be modified.
        if (nodo.AsteReg && k <= nodo.Asta->Count())
            registro.ModificaAsta(n, static_cast<std::int16_t>(k), *a);
        else
            registro.AggiungiAsta(n, a);
        // The type belongs to this bar's record (a modified bar keeps its record).
        if (tipologie && d.materiale.numero >= 1)
            tipologie->Imposta(nodo.Asta->Item(k), d.materiale.tipologia);
    }
    // A type changed to one with fewer bars: the bars it no longer has leave the joint, so
    // neither the report nor the editor shows them as part of it.
    while (nodo.Asta->Count() > aste)
        nodo.Asta->Remove(nodo.Asta->Count());
    // Set only after the loop, so a joint registered for the first time always gets its bars
    // appended.
    nodo.AsteReg = true;
    if (durate)
        durate->Imposta(registro.Nodi->Item(n), dati.durata);
    return true;
}

QString TestoTipoNonImplementato()
{
    return QStringLiteral("Impossibile Procedere.\nIl Tipo di nodo selezionato non è ancora implementato nella Classe");
}

QString EsitoVerifica::Motivo() const
{
    if (!tipoNoto)
        return TestoTipoNonImplementato();
    if (!errore.isNull())
        return errore;
    // A null errore means no exception was caught. Otherwise the reason from RisultatoNonValido is
    // wrapped, and the empty result means no reason to report.
    return nonValido.isEmpty() ? QString() : QStringLiteral("Il Nodo non è verificabile: ") + nonValido + QLatin1Char('.');
}

EsitoVerifica EseguiVerifica(clsGenVerNodi& registro, std::int16_t n, Normativa normativa)
{
    // eseguita becomes true only when the type's method left procedi true and RisultatoNonValido
    // found nothing. ErroreCalcolo and std::out_of_range are turned into errore; any other
    // exception reaches the caller.
    EsitoVerifica e;
    try {
        bool procedi = true;
        VerificaNodo(registro, n, procedi, &e.tipoNoto, normativa);
        if (procedi) {
            e.nonValido = RisultatoNonValido(*registro.Nodi->Item(n));
            e.eseguita = e.nonValido.isEmpty();
        }
    } catch (const ErroreCalcolo& x) {
        e.errore = QString::fromStdString(x.what());
    } catch (const std::out_of_range& x) {
        e.errore = QString::fromStdString(x.what());
    }
    return e;
}

namespace {

// The heel lengths as the verification reads them for the time of one call: lv,ef under
// NTC 2018; the typed values come back however the call ends.
class LunghezzeEfficaci {
public:
    // The typed Lv and LvB are saved before being replaced, and the destructor puts them back even
    // when the verification throws, so the joint keeps the values the user typed.
    LunghezzeEfficaci(clsNodo& nodo, bool attive) : nodo_(nodo), Lv_(nodo.Lv), LvB_(nodo.LvB)
    {
        if (attive) {
            nodo.Lv = DettagliCostruttivi::LunghezzaEfficace(nodo.Lv, nodo.tv);
            nodo.LvB = DettagliCostruttivi::LunghezzaEfficace(nodo.LvB, nodo.tvB);
        }
    }
    ~LunghezzeEfficaci()
    {
        nodo_.Lv = Lv_;
        nodo_.LvB = LvB_;
    }
    LunghezzeEfficaci(const LunghezzeEfficaci&) = delete;
    LunghezzeEfficaci& operator=(const LunghezzeEfficaci&) = delete;

private:
    clsNodo& nodo_;
    float Lv_;
    float LvB_;
};

}  // namespace

void VerificaNodo(clsGenVerNodi& registro, std::int16_t n, bool& procedi, bool* tipoNoto, Normativa normativa)
{
    const TipoNodo* tipo = TipoNodo::perNome(QString::fromStdString(registro.Nodi->Item(n)->TipoNodo));
    if (tipoNoto)
        *tipoNoto = tipo != nullptr;
    if (tipo == nullptr) {
        procedi = false;
        return;
    }
    // The object lives until the function returns, so the effective lengths cover exactly the call
    // to the type's member-function verification.
    LunghezzeEfficaci lunghezze(*registro.Nodi->Item(n), normativa == Normativa::NTC2018);
    (registro.*tipo->verifica)(procedi, n);
}
