#pragma once
// The reading of an update check's answer: the version file compared with the
// running version, and the outcome shown as the check's mode asks.
#include <QString>
#include <QUrl>

#include <functional>

class QObject;

namespace Fncts
{

// The raw outcome of the last request, waiting to be read: the requested
// address, a line end and the body; or, after a failure, the error's number,
// a space and its message on one line. Empty when nothing is pending.
inline QString TexteVerMaJ;

struct TextesVerMaJ {
    QString version;    // the running version, "1.6.1"
    QString aJour;      // Txt_Ver_a_jour
    QString nouvelle;   // Txt_Ver_Nouv
    QString impossible; // Txt_Ver_MaJ_impo
    QString ok;         // Btn_Ok
    QString historique; // Btn_Historic
    QString siteWeb;    // Btn_SiteWeb
    QString fermer;     // Btn_Fermer
};

// The running version and the localised texts.
TextesVerMaJ TextesVerMaJLocalises();

// Opens the site or the history page the user asked for.
using OuvrirPage = std::function<void(const QUrl&)>;

// Reads TexteVerMaJ and shows its outcome over the window `parent`: every
// outcome when AlertVerAjour, only a different version otherwise;
// AlertVerAjour is true afterwards. True, with nothing done, while the
// program is busy (DrapMenu false): ask again later.
bool VrfVerMaJ(const TextesVerMaJ& textes, const OuvrirPage& ouvrir, QObject* parent = nullptr);

} // namespace Fncts
