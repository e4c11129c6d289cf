/*
 * Loads the start window's banner frames from compiled-in resources, registering those resources
 * when a frame is first asked for.
 */
#include "shell/BannerTrevon.h"

#include <QString>

static void registraRisorseBanner() { Q_INIT_RESOURCE(banner); }

namespace BannerTrevon {

QPixmap Fotogramma(int indice) {
    if (indice < 1 || indice > NumeroFotogrammi)
        return QPixmap();
    registraRisorseBanner();
    return QPixmap(QStringLiteral(":/banner/fotogramma%1.png").arg(indice, 2, 10, QLatin1Char('0')));
}

}  // namespace BannerTrevon
