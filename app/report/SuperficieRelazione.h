#pragma once
#include "report/DisegnoNodo.h"

#include <QString>

// The rich-text surface the report is composed on: a text that is only ever cleared or
// extended at its end, each appended run taking the character format set before it; a
// joint's drawing is appended as one character of the text.
class SuperficieRelazione {
public:
    // How a line keeps to its neighbours when the text is cut into pages.
    enum class Legame {
        Libera,          // a page may end after it
        ConSeguente,     // on the page of the line after it (a heading, a check's inner line)
        ConPrecedente,   // on the page of the last non-blank line before it (a verdict)
    };

    virtual ~SuperficieRelazione() = default;

    virtual void Cancella() = 0;                              // whole text := ""
    virtual void NomeFont(const QString& nome) = 0;           // font family for what follows
    virtual void DimensioneFont(int punti) = 0;               // font size in points for what follows
    virtual void Grassetto(bool attivo) = 0;                  // bold for what follows
    virtual void Sottolineato(bool attivo) = 0;               // underline for what follows
    virtual void Accoda(const QString& testo) = 0;            // append at the end; "\n" ends a line
    virtual void Disegno(const DisegnoNodo& disegno) = 0;     // append the drawing at the end
    virtual void Lega(Legame legame) = 0;                     // for the lines ended from now on
};
