/*
 * Converts between register records and the editor's form data. MaterialeAsta copies a bar's
 * material number, description, timber type and properties out of a clsAsta and back into one,
 * through ProprietaMateriale's member-pointer table. It can also build one from an archive's
 * values. DatiNodo::DaNodo turns a saved joint into text fields, filling only the measures,
 * support values and bars its type uses.
 */
#include "calcolo/DatiNodo.h"

#include "calcolo/Numeri.h"
#include "calcolo/ProprietaMateriali.h"
#include "calcolo/TipiNodo.h"

MaterialeAsta MaterialeAsta::DaAsta(const clsAsta& a, const TipologieMateriali& tipologie)
{
    MaterialeAsta m;
    m.numero = a.NumeroMateriale;
    m.descrizione = QString::fromStdString(a.DescrizioneMateriale);
    m.tipologia = tipologie.Di(a);
    for (const ProprietaMateriale& p : ProprietaMateriale::Tutte())
        m.valori.insert(p.colonna, a.*p.membro);
    return m;
}

MaterialeAsta MaterialeAsta::DaArchivio(int numero, const QString& descrizione, const QHash<QString, double>& valori,
                                        int tipologia)
{
    MaterialeAsta m;
    m.numero = numero;
    m.descrizione = descrizione;
    m.tipologia = tipologia;
    for (const ProprietaMateriale& p : ProprietaMateriale::Tutte()) {
        const auto v = valori.constFind(p.colonna);
        // A property missing from the archive gets no entry at all, instead of being stored as 0.
        if (v != valori.constEnd())
            m.valori.insert(p.colonna, static_cast<float>(*v));   // full stored precision
    }
    return m;
}

bool MaterialeAsta::operator==(const MaterialeAsta& o) const
{
    if (numero != o.numero || descrizione != o.descrizione || tipologia != o.tipologia)
        return false;
    for (const ProprietaMateriale& p : ProprietaMateriale::Tutte())
        if (Valore(p.colonna) != o.Valore(p.colonna))
            return false;
    return true;
}

void MaterialeAsta::CopiaIn(clsAsta& a) const
{
    a.NumeroMateriale = numero;
    a.DescrizioneMateriale = descrizione.toStdString();
    for (const ProprietaMateriale& p : ProprietaMateriale::Tutte())
        a.*p.membro = Valore(p.colonna);
}

DatiNodo DatiNodo::DaNodo(const clsNodo& nodo, const TipologieMateriali& tipologie)
{
    DatiNodo d;
    d.tipo = QString::fromStdString(nodo.TipoNodo);
    const TipoNodo* tipo = TipoNodo::perNome(d.tipo);
    // An empty or unknown type gives a form holding only the type text, with no measures and no
    // bars.
    if (tipo == nullptr)
        return d;
    for (int i = 1; i <= 4; ++i)
        if (tipo->UsaMisura(i))
            d.misure[static_cast<std::size_t>(i - 1)] = Numeri::TestoCampo(nodo.*MisureNodo[static_cast<std::size_t>(i - 1)]);
    if (tipo->appoggio) {
        d.reazione = Numeri::TestoCampo(nodo.ReazioneY);
        d.appoggio = Numeri::TestoCampo(nodo.LunghezzaAppoggio);
    }
    for (int k = 1; k <= tipo->NumeroAste(); ++k) {
        DatiAsta b;
        // The type may expect more bars than the record holds. A missing bar gets a rectangular
        // section, and the type's vertical bar gets the angle 90.
        if (k <= nodo.Asta->Count()) {
            const clsAsta& a = *nodo.Asta->Item(k);
            b.sezione = a.TipoSezione == "Circolare" ? QStringLiteral("Circolare") : QStringLiteral("Rettangolare");
            b.base = Numeri::TestoCampo(a.Base);
            b.altezza = Numeri::TestoCampo(a.Altezza);
            b.angolo = Numeri::TestoCampo(a.Angolo);
            b.sforzo = Numeri::TestoCampo(a.SforzoAssiale);
            b.materiale = MaterialeAsta::DaAsta(a, tipologie);
        } else {
            b.sezione = QStringLiteral("Rettangolare");
            if (k == tipo->astaVerticale)
                b.angolo = QStringLiteral("90");
        }
        d.aste.push_back(b);
    }
    return d;
}
