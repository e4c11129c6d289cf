#pragma once

namespace ModuloTrevon {
// Makes Italian the default locale (month and day names in Qt's file dialogs) and loads Qt's
// own Italian texts (standard buttons "Sì", "No", "Annulla"); true when those are installed.
bool CaricaTraduzioneQt();
}
