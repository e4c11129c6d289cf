/*
 * Records every run and drawing in composing order instead of laying out text. Each format call
 * updates formato_, and each Accoda or Disegno pushes a copy of it holding the text or a drawing
 * index. Riproduci replays the runs on another surface, and Legami derives the Legame of each
 * ended line from the newlines in the runs.
 */
#include "report/SuperficieRegistrata.h"

bool SuperficieRegistrata::Run::operator==(const Run& altro) const
{
    return font == altro.font && dimensione == altro.dimensione && grassetto == altro.grassetto &&
           sottolineato == altro.sottolineato && testo == altro.testo &&
           disegno == altro.disegno;
}

void SuperficieRegistrata::Cancella()
{
    runs_.clear();
    disegni_.clear();
    // A format or Legame set before the clearing stays in force; only the text and the drawings
    // go.
    ++cancellazioni_;
}

void SuperficieRegistrata::NomeFont(const QString& nome) { formato_.font = nome; }
void SuperficieRegistrata::DimensioneFont(int punti) { formato_.dimensione = punti; }
void SuperficieRegistrata::Grassetto(bool attivo) { formato_.grassetto = attivo; }
void SuperficieRegistrata::Sottolineato(bool attivo) { formato_.sottolineato = attivo; }

void SuperficieRegistrata::Lega(Legame legame) { formato_.legame = legame; }

std::vector<SuperficieRelazione::Legame> SuperficieRegistrata::Legami() const
{
    std::vector<Legame> legami;
    for (const Run& run : runs_)
        legami.insert(legami.end(), static_cast<std::size_t>(run.testo.count(QLatin1Char('\n'))), run.legame);
    return legami;
}

void SuperficieRegistrata::Accoda(const QString& testo)
{
    Run run = formato_;
    run.testo = testo;
    runs_.push_back(run);
}

void SuperficieRegistrata::Disegno(const DisegnoNodo& disegno)
{
    Run run = formato_;
    run.testo = QString(QChar::ObjectReplacementCharacter);
    // The index is taken before push_back, so it names the drawing about to be stored.
    run.disegno = static_cast<int>(disegni_.size());
    runs_.push_back(run);
    disegni_.push_back(disegno);
}

QString SuperficieRegistrata::Testo() const
{
    QString testo;
    for (const Run& run : runs_)
        testo += run.testo;
    return testo;
}

void SuperficieRegistrata::Riproduci(SuperficieRelazione& su) const
{
    for (const Run& run : runs_) {
        // An empty font means none was ever set, and the target then keeps its own.
        if (!run.font.isEmpty())
            su.NomeFont(run.font);
        su.DimensioneFont(run.dimensione);
        su.Grassetto(run.grassetto);
        su.Sottolineato(run.sottolineato);
        su.Lega(run.legame);
        if (run.disegno >= 0)
            su.Disegno(disegni_[static_cast<std::size_t>(run.disegno)]);
        else
            su.Accoda(run.testo);
    }
}
