#pragma once
#include "calcolo/Coefficienti.h"
#include "calcolo/TabellaRecord.h"

#include "QOR_TRVSL10.h"

#include <memory>

// The load-duration class of each joint of a calculation (the class of the shortest action of
// the combination that gives the joint's forces), by joint record. A joint with no entry, or
// whose record is gone, is "Permanente".
class DurateCarico {
public:
    void Imposta(const std::shared_ptr<clsNodo>& nodo, int durata) { tabella_.Imposta(nodo, durata); }
    int Di(const clsNodo& nodo) const { return tabella_.Di(nodo).value_or(DurataCarico::Permanente); }
    void Cancella() { tabella_.Cancella(); }

private:
    TabellaRecord<clsNodo, int> tabella_;
};
