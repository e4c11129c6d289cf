/*
 * Implements the report surface on a Qt rich-text document, either the one inside an editor box or
 * a document on its own. Format calls change only the held character format formato_ and the
 * current Legame. Accoda and Disegno open one edit block on a cursor kept at the document's end
 * and write there; Cancella or the destructor closes that block. The Legame of each line is stored
 * in the block it ends, as a block property that LegameDi reads back.
 */
#include "report/SuperficieQTextEdit.h"

#include "report/OggettoDisegno.h"

#include <QFont>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {
const QString kSymbol = QStringLiteral("Symbol");

// Greek letters of the Symbol font, in the order of the Latin letters that select them.
const QString kGrecheMinuscole = QStringLiteral(u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ");
const QString kGrecheMaiuscole = QStringLiteral(u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ");
}

void SuperficieQTextEdit::RegistraSostituzioniFont()
{
    // A function-local static is initialised once per process, so the substitutions are inserted
    // once however many surfaces are built.
    static const bool registrate = [] {
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
        return true;
    }();
    (void)registrate;
}

SuperficieQTextEdit::SuperficieQTextEdit(QTextEdit* box) : box_(box), documento_(box->document())
{
    RegistraSostituzioniFont();
}

SuperficieQTextEdit::SuperficieQTextEdit(QTextDocument* documento) : documento_(documento)
{
    RegistraSostituzioniFont();
}

QChar SuperficieQTextEdit::LetteraSymbol(QChar latina)
{
    const char16_t c = latina.unicode();
    if (c >= u'a' && c <= u'z')
        return kGrecheMinuscole.at(c - u'a');
    if (c >= u'A' && c <= u'Z')
        return kGrecheMaiuscole.at(c - u'A');
    return latina;
}

SuperficieQTextEdit::~SuperficieQTextEdit() { chiudiBlocco(); }

void SuperficieQTextEdit::chiudiBlocco()
{
    if (!bloccoAperto_)
        return;
    bloccoAperto_ = false;
    cursore_.endEditBlock();
    // A default cursor is assigned so that the next apriBlocco builds a new one and opens a new
    // edit block.
    cursore_ = QTextCursor();
}

void SuperficieQTextEdit::Cancella()
{
    // The open block is closed before clearing, so the clearing is not folded into a block of
    // earlier appends.
    chiudiBlocco();
    if (box_)
        box_->clear();
    else
        documento_->clear();
}

void SuperficieQTextEdit::NomeFont(const QString& nome)
{
    // Choosing the Symbol font keeps the previous family in formato_, so the Greek letters that
    // Accoda substitutes appear in the last body font.
    symbol_ = (nome == kSymbol);
    if (!symbol_)
        formato_.setFontFamilies({nome});
}

void SuperficieQTextEdit::DimensioneFont(int punti)
{
    formato_.setFontPointSize(punti);
}

void SuperficieQTextEdit::Grassetto(bool attivo)
{
    formato_.setFontWeight(attivo ? QFont::Bold : QFont::Normal);
}

void SuperficieQTextEdit::Sottolineato(bool attivo)
{
    formato_.setFontUnderline(attivo);
}

void SuperficieQTextEdit::Accoda(const QString& testo)
{
    QString scritto = testo;
    if (symbol_) {
        for (QChar& c : scritto)
            c = LetteraSymbol(c);
    }
    apriBlocco();
    // Each line ended takes the Legame in force; the line it opens starts free, as
    // insertText would carry the ended block's format over to it.
    qsizetype inizio = 0;
    // For "ab\ncd": "ab" is inserted, its block is ended with the current Legame and a new free
    // block follows; "cd" is inserted after the loop and its line stays open for the next call.
    for (qsizetype fine = scritto.indexOf(QLatin1Char('\n')); fine >= 0;
         inizio = fine + 1, fine = scritto.indexOf(QLatin1Char('\n'), inizio)) {
        // Empty lines, as in "\n\n", insert no text but still end one block each.
        if (fine > inizio)
            cursore_.insertText(scritto.mid(inizio, fine - inizio), formato_);
        QTextBlockFormat blocco = cursore_.blockFormat();
        QTextBlockFormat nuovo = blocco;
        nuovo.clearProperty(ProprietaLegame);
        if (legame_ != Legame::Libera) {
            blocco.setProperty(ProprietaLegame, static_cast<int>(legame_));
            cursore_.setBlockFormat(blocco);
        }
        cursore_.insertBlock(nuovo, formato_);
    }
    if (inizio < scritto.size())
        cursore_.insertText(scritto.mid(inizio), formato_);
}

void SuperficieQTextEdit::Lega(Legame legame) { legame_ = legame; }

SuperficieRelazione::Legame SuperficieQTextEdit::LegameDi(const QTextBlock& blocco)
{
    const QVariant v = blocco.blockFormat().property(ProprietaLegame);
    // A block without the property is a free line; otherwise the stored int is cast back to the
    // enum.
    return v.isValid() ? static_cast<Legame>(v.toInt()) : Legame::Libera;
}

void SuperficieQTextEdit::apriBlocco()
{
    if (!bloccoAperto_) {
        cursore_ = QTextCursor(documento_);
        cursore_.beginEditBlock();
        bloccoAperto_ = true;
    }
    // The cursor moves to the end on every call, so appends always land after everything already
    // in the document.
    cursore_.movePosition(QTextCursor::End);
}

void SuperficieQTextEdit::Disegno(const DisegnoNodo& disegno)
{
    // A box has its layout already; a document alone is not laid out while it is composed
    // (making its layout would lay it out): who lays it out registers the drawings.
    if (box_)
        OggettoDisegno::Registra(documento_);
    apriBlocco();
    OggettoDisegno::Inserisci(cursore_, disegno);
}
