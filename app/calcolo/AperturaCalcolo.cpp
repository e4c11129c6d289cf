/*
 * Rebuilds an opened file's joints one at a time in a new register and collects the results in an
 * AperturaCalcolo. Each saved joint first gets an empty joint at the same 1-based number. A typed
 * joint is then validated, registered through RegistraNodo (which fills the result's own
 * timber-type and duration tables) and verified. The first refusal, or a stop asked for by the
 * progress callback, ends the loop and returns the joints made so far.
 */
#include "calcolo/AperturaCalcolo.h"

#include "calcolo/DatiNodo.h"
#include "calcolo/RegistrazioneNodo.h"
#include "calcolo/ValidazioneNodo.h"

#include <stdexcept>

AperturaCalcolo RegistraCalcolo(const FileCalcolo::Calcolo& letto, std::shared_ptr<clsGenVerNodi> registro,
                                const Coefficienti& coefficienti, float piGreco,
                                const std::function<void(int)>& inizioNodo,
                                const std::function<bool(int, int)>& avanzamento)
{
    AperturaCalcolo esito;
    esito.registro = std::move(registro);
    clsGenVerNodi& reg = *esito.registro;
    for (std::size_t i = 0; i < letto.nodi.size(); ++i) {
        const auto n = static_cast<std::int16_t>(i + 1);
        // The callback is asked before each joint, with the count already done and the total;
        // returning false sets annullato and creates no further joint.
        if (avanzamento && !avanzamento(static_cast<int>(i), static_cast<int>(letto.nodi.size()))) {
            esito.annullato = true;
            return esito;
        }
        const clsNodo& salvato = *letto.nodi[i];
        // The empty joint is created, and its verification slot added, before the untyped check,
        // so joint n of the register and verifiche[n-1] always match the file's n-th joint.
        reg.CreaNodo(std::string());
        esito.verifiche.emplace_back();
        if (salvato.TipoNodo.empty())
            continue;
        clsNodo& nodo = *reg.Nodi->Item(n);
        // Values the type does not use stay as they were saved; registration writes the others.
        nodo.tv = salvato.tv;
        nodo.Lv = salvato.Lv;
        nodo.ReazioneY = salvato.ReazioneY;
        nodo.LunghezzaAppoggio = salvato.LunghezzaAppoggio;
        nodo.tvB = salvato.tvB;
        nodo.LvB = salvato.LvB;

        DatiNodo dati = DatiNodo::DaNodo(salvato, letto.tipologie);
        dati.durata = letto.durate.Di(salvato);
        const EsitoValidazione v = ValidaNodo(dati);
        if (!v.valido || !RegistraNodo(reg, n, nodo, dati, coefficienti, piGreco, &esito.tipologie, &esito.durate)) {
            esito.nodoRifiutato = n;
            // When validation passed, the refusal can only have come from RegistraNodo, so the
            // message is the not-implemented text rather than the validation's.
            esito.rifiuto = v.valido ? TestoTipoNonImplementato() : v.messaggio;
            return esito;
        }
        // A joint the library refuses stays registered, as it was saved.
        if (inizioNodo)
            inizioNodo(n);
        esito.verifiche.back() = EseguiVerifica(reg, n, coefficienti.normativa);
    }
    return esito;
}
