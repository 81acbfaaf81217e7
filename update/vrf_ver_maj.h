#pragma once
// The reading of an update check's answer: the version file compared with the
// running version, and the outcome shown as the check's mode asks.
#include <QString>
#include <QUrl>

#include <functional>

class QObject;

namespace Fncts
{

// The outcome of an update request: the page the server sent (an error page
// included), or the failure of a request that got no page.
struct ResultatMaJ {
    QUrl adresse;   // the requested address
    QString corps;  // the page, decoded
    bool echec = false;
    int erreur = 0; // failure: the error's number (QNetworkReply::NetworkError)
    QString message; // failure: its message, on one line
    int statutHttp = 0; // the page's HTTP status, 0 for none
};

// Why the check found no version, in one sentence of the user's language:
// the site could not be reached and why, or the HTTP error it answered
// with; "" for a page that merely is not a version file.
QString ExplicationEchecMaJ(const ResultatMaJ& r);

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

// Shows the outcome `r` over the window `parent`: every outcome, or only a
// different version when `discret` (the quiet check at launch), with one beep.
void VrfVerMaJ(const ResultatMaJ& r, bool discret, const TextesVerMaJ& textes, const OuvrirPage& ouvrir,
               QObject* parent = nullptr);

} // namespace Fncts
