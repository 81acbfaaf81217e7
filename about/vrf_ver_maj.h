#pragma once
// The showing of what an update check's answer says (update/reponse_maj.h):
// its dialogs over the window, as the check's mode asks, and the page the
// user then asks for.
#include "update/reponse_maj.h"

#include <QString>
#include <QUrl>

#include <functional>

class QObject;

namespace Fncts
{

struct TextesVerMaJ {
    QString aJour;      // Txt_Ver_a_jour
    QString nouvelle;   // Txt_Ver_Nouv
    QString impossible; // Txt_Ver_MaJ_impo
    QString ok;         // Btn_Ok
    QString historique; // Btn_Historic
    QString siteWeb;    // Btn_SiteWeb
    QString fermer;     // Btn_Fermer
};

// The localised texts.
TextesVerMaJ textesVerMaJLocalises();

// Opens the site or the history page the user asked for.
using OuvrirPage = std::function<void(const QUrl&)>;

// Shows `annonce` over the window `parent`: every outcome, or only a new
// version when `discret` (the quiet check at launch), with one beep.
void vrfVerMaJ(const AnnonceMaJ& annonce, bool discret, const TextesVerMaJ& textes,
               const OuvrirPage& ouvrir, QObject* parent = nullptr);

} // namespace Fncts
