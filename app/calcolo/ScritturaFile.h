#pragma once
#include <QByteArray>
#include <QString>

#include <sys/types.h>

// Writes a whole file or nothing: through a temporary file beside it, written, synced and its
// size checked before it replaces the old one, which must be a regular file (or the name new).
// On failure no file is left and any old file is as it was; motivo says why, in Italian, with
// the system's own words in brackets.
bool ScriviFileCompleto(const QString& percorso, const QByteArray& dati, QString& motivo);

// A file written whole beside its target by Scrivi and put in its place by Conferma, so that
// several files are all written before any replaces its target; a file not confirmed is
// removed. Names go to the system as NomiFile gives them.
class FileInPreparazione {
public:
    FileInPreparazione() = default;
    FileInPreparazione(const FileInPreparazione&) = delete;
    FileInPreparazione& operator=(const FileInPreparazione&) = delete;
    ~FileInPreparazione();
    bool Scrivi(const QString& percorso, const QByteArray& dati, QString& motivo);
    bool Conferma(QString& motivo);

private:
    QByteArray finale, temporaneo;
};

// The reason of a failed write (an errno value) in Italian, the system's words in brackets.
QString MotivoScrittura(int errore);

// Flushes and closes the standard output; false with the reason when a write to it failed.
bool ChiudiStandardOutput(QString& motivo);

// The file a path reaches, to tell whether two paths name one file: an existing file by its
// device and inode (links followed), a new name by its folder's device and inode and the name.
struct IdentitaFile {
    dev_t dispositivo = 0;
    ino_t inode = 0;
    QByteArray nuovoNome;   // empty for an existing file
    bool operator==(const IdentitaFile& a) const
    {
        return dispositivo == a.dispositivo && inode == a.inode && nuovoNome == a.nuovoNome;
    }
    bool operator!=(const IdentitaFile& a) const { return !(*this == a); }
};

// The identity of an existing file; false when it cannot be reached.
bool IdentitaEsistente(const QString& percorso, IdentitaFile& identita);

// Whether a file may be written at percorso: an existing regular file, or a new name in an
// existing folder. False with the reason in Italian.
bool DestinazioneAmmessa(const QString& percorso, IdentitaFile& identita, QString& motivo);

// The process as the program runs it: a write beyond the file-size limit fails with an error
// the program reports, instead of killing it (SIGXFSZ ignored); a standard stream the caller
// closed is held by /dev/null opened read only. Called first at start-up.
void PreparaProcesso();
