#include "update/vrf_ver_maj.h"

#include "common/alerte.h"
#include "common/identite.h"
#include "l10n/localisation.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace Fncts
{

namespace
{

// The page a version dialog's answer opens.
enum class PageChoisie { Aucune, SiteWeb, Historique };

// What a version file says, once cut at "Older versions".
struct FichierVersion {
    QString entete;
    QString adresse;
    QString version;
    QString notes;
    bool valide() const
    {
        return entete.startsWith(u"Release Notes", Qt::CaseInsensitive) &&
               adresse.startsWith(u"https://", Qt::CaseInsensitive) &&
               version.startsWith(u"v.", Qt::CaseInsensitive);
    }
};

QString Notes(QString notes)
{
    while (notes.endsWith(u'\n'))
        notes.chop(1);
    notes.replace(u" -- "_qs, u"\n\u2022 "_qs);
    if (const qsizetype i = notes.indexOf(u"-- "); i >= 0) notes.replace(i, 3, u"\u2022 "_qs);
    return notes;
}

FichierVersion Lire(QString corps)
{
    if (const qsizetype fin = corps.indexOf(u"Older versions"); fin >= 0) corps.truncate(fin);
    const QStringList lignes = corps.split(u'\n');
    FichierVersion f{lignes.value(0), lignes.value(1), lignes.value(2), {}};
    qsizetype saute = 0;
    if (f.version.startsWith(u"NextVers:", Qt::CaseInsensitive)) {
        saute = lignes.value(2).size() + 1 + lignes.value(3).size() + 1;
        f.version = lignes.value(4);
    }
    f.notes = Notes(corps.mid(f.entete.size() + 1 + f.adresse.size() + 1 + saute + f.version.size() + 1));
    return f;
}

void Impossible(const TextesVerMaJ& t, const QString& explication, bool discret, QObject* parent)
{
    if (discret) return;
    BeepNbT(1);
    MyDialogBox({t.impossible, explication, t.ok, {}, {}, IconeAttention, parent});
}

PageChoisie Annoncer(const FichierVersion& f, const TextesVerMaJ& t, bool discret, QObject* parent)
{
    if (f.version.compare(QStringLiteral("v.") + t.version, Qt::CaseInsensitive) != 0) {
        if (discret) BeepNbT(1);
        switch (MyDialogBox(
            {t.nouvelle, f.version + u'\n' + f.notes, t.siteWeb, t.fermer, t.historique, IconeNote, parent})) {
        case ReponseDialogue::Action:
            return PageChoisie::SiteWeb;
        case ReponseDialogue::Alternatif:
            return PageChoisie::Historique;
        default:
            return PageChoisie::Aucune;
        }
    }
    if (discret) return PageChoisie::Aucune;
    // "Ok" or a dismissed dialog does nothing; only "Historique" opens the history.
    return MyDialogBox({t.aJour, f.version, t.ok, t.historique, {}, IconeNote, parent}) == ReponseDialogue::Annuler
               ? PageChoisie::Historique
               : PageChoisie::Aucune;
}

void Interpreter(const QString& adresse, const QString& corps, const TextesVerMaJ& t, bool discret,
                 const OuvrirPage& ouvrir, QObject* parent)
{
    const FichierVersion f = Lire(corps);
    if (!f.valide()) {
        Impossible(t, {}, discret, parent);
        return;
    }
    const PageChoisie page = Annoncer(f, t, discret, parent);
    if (page == PageChoisie::SiteWeb)
        ouvrir(QUrl(f.adresse));
    else if (page == PageChoisie::Historique)
        ouvrir(QUrl(adresse.chopped(qMin<qsizetype>(6, adresse.size())) + QStringLiteral("_AffV.html")));
}

} // namespace

TextesVerMaJ TextesVerMaJLocalises()
{
    return {Identite::VersionCourte(),     Localisation::Txt_Ver_a_jour(), Localisation::Txt_Ver_Nouv(),
            Localisation::Txt_Ver_MaJ_impo(), Localisation::Btn_Ok(),      Localisation::Btn_Historic(),
            Localisation::Btn_SiteWeb(),   Localisation::Btn_Fermer()};
}

void VrfVerMaJ(const ResultatMaJ& r, bool discret, const TextesVerMaJ& textes, const OuvrirPage& ouvrir,
               QObject* parent)
{
    static const QRegularExpression finsDeLigne(QStringLiteral("\r\n|\r"));
    if (r.echec)
        Impossible(textes, QStringLiteral("Server Error ") + QString::number(r.erreur) + u' ' + r.message, discret,
                   parent);
    else
        Interpreter(r.adresse.toString(), QString(r.corps).replace(finsDeLigne, QStringLiteral("\n")),
                    textes, discret, ouvrir, parent);
}

} // namespace Fncts
