/*
 * Turns an AnnonceMaJ into the dialogs of an update check. vrfVerMaJ picks a helper by the
 * announcement's genre, and each helper shows its box unless quiet mode skips it. The page the
 * user chose comes back as an optional URL, and only vrfVerMaJ opens it. In quiet mode only a new
 * version is shown, with one beep; a failure or an up-to-date answer stays silent.
 */
#include "about/vrf_ver_maj.h"

#include "common/alerte.h"
#include "l10n/localisation.h"

#include <optional>

namespace Fncts
{

namespace
{

void Impossible(const TextesVerMaJ& t, const QString& explication, bool discret, QObject* parent)
{
    if (discret) return;
    // Outside quiet mode a failure always beeps once before its box.
    beepNbT(1);
    myDialogBox({t.impossible, explication, t.ok, {}, {}, IconeAttention, parent});
}

// The page the user asked for, or none.
std::optional<QUrl> Nouvelle(const AnnonceMaJ& a, const TextesVerMaJ& t, bool discret,
                             QObject* parent)
{
    // The beep marks the quiet check, whose box appears without having been asked for.
    if (discret) beepNbT(1);
    switch (myDialogBox({t.nouvelle, a.version + u'\n' + a.notes, t.siteWeb, t.fermer, t.historique,
                         IconeNote, parent})) {
    case ReponseDialogue::Action:
        return a.site;
    case ReponseDialogue::Alternatif:
        return a.historique;
    default:
        return std::nullopt;
    }
}

std::optional<QUrl> AJour(const AnnonceMaJ& a, const TextesVerMaJ& t, bool discret, QObject* parent)
{
    if (discret) return std::nullopt;
    // "Ok" or a dismissed dialog does nothing; only "Historique" opens the history.
    if (myDialogBox({t.aJour, a.version, t.ok, t.historique, {}, IconeNote, parent}) ==
        ReponseDialogue::Annuler)
        return a.historique;
    return std::nullopt;
}

} // namespace

TextesVerMaJ textesVerMaJLocalises()
{
    // The values follow TextesVerMaJ's field order, since aggregate initialisation fills the
    // fields in declaration order.
    return {Localisation::Txt_Ver_a_jour(),   Localisation::Txt_Ver_Nouv(),
            Localisation::Txt_Ver_MaJ_impo(), Localisation::Btn_Ok(),
            Localisation::Btn_Historic(),     Localisation::Btn_SiteWeb(),
            Localisation::Btn_Fermer()};
}

void vrfVerMaJ(const AnnonceMaJ& annonce, bool discret, const TextesVerMaJ& textes,
               const OuvrirPage& ouvrir, QObject* parent)
{
    std::optional<QUrl> page;
    switch (annonce.genre) {
    case AnnonceMaJ::Genre::Impossible:
        Impossible(textes, annonce.explication, discret, parent);
        // Return rather than break: a failure has no page to open.
        return;
    case AnnonceMaJ::Genre::Nouvelle:
        page = Nouvelle(annonce, textes, discret, parent);
        break;
    case AnnonceMaJ::Genre::AJour:
        page = AJour(annonce, textes, discret, parent);
        break;
    }
    if (page) ouvrir(*page);
}

} // namespace Fncts
