#pragma once
#include "calcolo/TabellaRecord.h"

#include "QOR_TRVSL10.h"

#include <QString>
#include <QStringList>

#include <memory>

// The timber type of a material, which picks the row of the code's γM table (Table 4.4.III)
// that gives its partial factor. Types 1..4 are rows 1..4 of the NTC 2008 table; 5 (CLT) has
// a row in the NTC 2018 table only. 0 = not stated.
namespace Tipologia {
constexpr int Nessuna = 0;
constexpr int CLT = 5;
constexpr int Massima = 5;
QString Nome(int tipologia);   // the type's caption; empty for 0
QStringList Nomi();            // types 1..5
int PerNome(const QString& nome);   // 0 when it names no row
// The type the words of a description name ("Massiccio", "Lamellare", "Fibre", "Compensato",
// "CLT", whole words in any letter case); 0 when none, when it names two types or a negation
// ("non", "senza"). What archives without the column start from.
int DaDescrizione(const QString& descrizione);
}  // namespace Tipologia

// The timber type each bar of a calculation was registered with, by bar record: two bars of
// one material may state different types (one is solid timber, the other glulam of the same
// number and description) and each keeps its own. A bar with no entry takes the type its
// description names.
class TipologieMateriali {
public:
    void Imposta(const std::shared_ptr<clsAsta>& asta, int tipologia) { tabella_.Imposta(asta, tipologia); }
    int Di(const clsAsta& a) const;
    void Cancella() { tabella_.Cancella(); }
    bool operator==(const TipologieMateriali& o) const { return tabella_ == o.tabella_; }

private:
    TabellaRecord<clsAsta, int> tabella_;
};
