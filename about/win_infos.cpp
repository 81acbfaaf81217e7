/*
 * Builds the About window by hand, with fixed pixel positions in a fixed-size modal window, and
 * lets it serve as the donation request too. The constructor lays out the icon, name, version,
 * text, links and buttons. ouvrir, overriding FenetreModale's hook, shrinks the text zone to fit
 * the screen and picks the logo for a light or dark palette. Links and buttons pass their
 * addresses to the given Bureau::Ouvreur. The two donation buttons set dejaDonne in the shared
 * Reglages, and every way of closing, Escape included, goes through fermeFentr.
 */
#include "about/win_infos.h"

#include "about/lien.h"
#include "common/gui/accessibilite.h"
#include "common/gui/lisibilite.h"
#include "common/gui/placement.h"
#include "common/identite.h"
#include "common/ressources.h"
#include "l10n/localisation.h"
#include "update/site_web.h"
#include "update/type_compil.h"

#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextEdit>

namespace
{

const QString AdresseEmail1 = QStringLiteral("contact@sarnik.fr");
const QString AdresseEmail2 = QStringLiteral("quorisel@sarnik.fr");
const QUrl SiteOutil(QStringLiteral("https://www.qt.io"));
// The layout coordinates below assume this size; ajuster trims only the height.
const QSize TailleFenetre(430, 480); // on a screen that has room for it

// A picture of the resources at its natural size; empty when it cannot be read.
QPixmap image(const QString& nom)
{
    const QString chemin = Fncts::cheminRessource(u"resources/pictures/"_qs + nom);
    // An empty path gives an empty pixmap, and so does an unreadable file, since
    // QImageReader::read then returns a null image.
    return chemin.isEmpty() ? QPixmap() : QPixmap::fromImage(QImageReader(chemin).read());
}

bool apparenceSombre()
{
    // A lightness below 128, on the 0 to 255 scale, counts as a dark appearance.
    return QApplication::palette().color(QPalette::Window).lightness() < 128;
}

// The palette's link colour, made as light or dark as reading on the window
// wants (a desktop scheme that gives none leaves Qt's dark blue).
QColor couleurLien(const QPalette& palette)
{
    return Fncts::couleurLisible(palette.color(QPalette::Link), palette.color(QPalette::Window));
}

QString construction()
{
    return Fncts::typeCompil() + u" - "_qs + Identite::buildStamp();
}

template <typename T>
T* placeDe(T* controle, const char* nom, int gauche, int haut, int largeur, int hauteur)
{
    controle->setObjectName(QString::fromLatin1(nom));
    controle->setGeometry(gauche, haut, largeur, hauteur);
    // Returning the control lets creating, naming and placing it fit in one expression.
    return controle;
}

} // namespace

WinInfos::WinInfos(Reglages& reglages, const Bureau::Ouvreur& ouvreur, QWidget* parent)
    : FenetreModale(parent), m_reglages(reglages), m_ouvreur(ouvreur)
{
    setObjectName(u"WinInfos"_qs);
    setWindowTitle(Fncts::sansMnemonique(Localisation::Menu_AppleApropos()));
    // No close button in the title bar: the window closes through its buttons or Escape.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(TailleFenetre);
    construire();
}

void WinInfos::construire()
{
    m_canvIcon = placeDe(new QLabel(this), "CanvIcon", 151, 14, 128, 128);
    m_canvIcon->setPixmap(image(u"IconApp.svg"_qs));

    m_staticTextNomProg = placeDe(new QLabel(Identite::nomApplication(), this), "StaticTextNomProg",
                                  111, 139, 208, 36);
    QFont nom = m_staticTextNomProg->font();
    nom.setPixelSize(26);
    nom.setBold(true);
    m_staticTextNomProg->setFont(nom);
    m_staticTextNomProg->setAlignment(Qt::AlignCenter);

    m_stTextCopRight =
        placeDe(new QLabel(u"© 2014-2026 Sarnik"_qs, this), "StTextCopRight", 111, 177, 208, 16);
    m_stTextCopRight->setAlignment(Qt::AlignCenter);
    m_staticTextVersion = placeDe(new QLabel(u"v."_qs + Identite::versionCourte(), this),
                                  "StaticTextVersion", 310, 151, 100, 16);
    // The label shows only the short version; the build type and stamp appear in the tooltip.
    m_staticTextVersion->setToolTip(construction());
    for (QLabel* petit : {m_stTextCopRight, m_staticTextVersion}) {
        QFont police = petit->font();
        police.setPixelSize(11);
        petit->setFont(police);
    }

    m_texteInfo = placeDe(new QTextEdit(this), "TexteInfo", 20, 205, 390, 162);
    m_texteInfo->setReadOnly(true);
    m_texteInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_texteInfo->setPlainText(Localisation::Infos_Texte());
    Fncts::nommerAccessible(m_texteInfo, Localisation::Acc_TexteInfos());

    construireLiens();
    construireBoutons();
}

void WinInfos::construireLiens()
{
    // The second pair of links sits above the first, and the first pair starts hidden, so only the
    // base site and the second mail address show.
    m_web2 = placeDe(new Lien(this), "Web2", 20, 373, 190, 16);
    m_email2 = placeDe(new Lien(this), "Email2", 250, 373, 160, 16);
    m_web1 = placeDe(new Lien(this), "Web1", 20, 390, 190, 16);
    m_email1 = placeDe(new Lien(this), "Email1", 250, 390, 160, 16);
    m_web2->setText(SiteWeb::adresseDeBase());
    m_web1->setText(SiteWeb::adresseDeBase() + u"/Tarn/"_qs);
    m_email2->setText(AdresseEmail2);
    m_email1->setText(AdresseEmail1);
    for (Lien* lien : {m_web1, m_web2, m_email1, m_email2}) {
        QFont police = lien->font();
        police.setUnderline(true);
        police.setPixelSize(11);
        lien->setFont(police);
        QPalette couleurs = lien->palette();
        // The colour goes into WindowText, the role a QLabel draws its text with, and
        // couleurLisible adjusts it to the window background.
        couleurs.setColor(QPalette::WindowText, couleurLien(couleurs));
        lien->setPalette(couleurs);
    }
    m_email2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_email1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_web1->hide();
    m_email1->hide();
    for (Lien* web : {m_web1, m_web2})
        connect(web, &Lien::active, this, [this, web] { ouvrirAdresse(QUrl(web->text())); });
    for (Lien* email : {m_email1, m_email2})
        connect(email, &Lien::active, this,
                [this, email] { ouvrirAdresse(adresseEmail(email->text())); });

    // The logo has no picture yet; ouvrir sets one once the palette's lightness is known.
    m_canvDevLogo = placeDe(new Lien(this), "CanvDevLogo", 20, 439, 148, 22);
    connect(m_canvDevLogo, &Lien::active, this, [this] { ouvrirAdresse(SiteOutil); });
    for (Lien* web : {m_web1, m_web2})
        Fncts::nommerAccessible(web, web->text(), Localisation::Acc_LienWeb());
    for (Lien* email : {m_email1, m_email2})
        Fncts::nommerAccessible(email, email->text(), Localisation::Acc_LienEmail());
    Fncts::nommerAccessible(m_canvDevLogo, SiteOutil.host(), Localisation::Acc_LienWeb());
}

void WinInfos::construireBoutons()
{
    m_bevButtDejDon = placeDe(new QPushButton(Localisation::Btn_DejDon(), this), "BevButtDejDon",
                              20, 409, 166, 24);
    m_bevButtDon = placeDe(new QPushButton(Localisation::Btn_FaireDon(), this), "BevButtDon", 302,
                           409, 108, 24);
    for (QPushButton* don : {m_bevButtDejDon, m_bevButtDon})
        // Its own light colour with dark text, whatever the palette.
        don->setStyleSheet(u"QPushButton { background-color: rgb(255, 232, 184); color: black; "
                           u"border: 1px solid #c8a872;"
                           " border-radius: 3px; padding: 0 6px; }"
                           " QPushButton:pressed { background-color: rgb(240, 205, 140); }"_qs);
    m_bevButtDon->setCursor(Qt::PointingHandCursor);
    // Stays hidden until demandeDon shows it, so only the donation request offers it.
    m_bevButtDejDon->hide();
    connect(m_bevButtDon, &QPushButton::clicked, this, &WinInfos::donner);
    connect(m_bevButtDejDon, &QPushButton::clicked, this, &WinInfos::dejaDonne);

    m_boutonOk =
        placeDe(new QPushButton(Localisation::Btn_Ok(), this), "BoutonOk", 336, 438, 74, 26);
    m_boutonOk->setDefault(true);
    connect(m_boutonOk, &QPushButton::clicked, this, &WinInfos::fermeFentr);
    // The order follows the visual reading order; the hidden links and button are left out of
    // focus while they stay hidden.
    Fncts::ordreTabulation({m_texteInfo, m_web2, m_email2, m_web1, m_email1, m_bevButtDejDon,
                            m_bevButtDon, m_canvDevLogo, m_boutonOk});
}

void WinInfos::ajuster(const QRect& dispo, const QMargins& cadre)
{
    // The text zone gives up what the screen lacks, down to a few lines; what
    // lies below it moves up as much.
    const int hauteurTexte = 162, minimumTexte = 60;
    // How many pixels the window, with its frame, goes past the available height; zero or less
    // when it fits.
    const int manque = TailleFenetre.height() + cadre.top() + cadre.bottom() - dispo.height();
    const int reduction =
        m_texteInfo->height() - (hauteurTexte - qBound(0, manque, hauteurTexte - minimumTexte));
    // The window already fits at its current height: nothing moves.
    if (reduction == 0) return;
    const int bas = m_texteInfo->geometry().bottom();
    // Only the direct children below the text zone's bottom edge move, that is the links and
    // buttons, not the icon and titles above it.
    for (QWidget* controle : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (controle->y() > bas) controle->move(controle->x(), controle->y() - reduction);
    m_texteInfo->resize(m_texteInfo->width(), m_texteInfo->height() - reduction);
    // The window shrinks by the same amount, so the margin under the buttons stays the same.
    setFixedSize(width(), height() - reduction);
}

QUrl WinInfos::adresseEmail(const QString& adresse)
{
    const QString sujet =
        u"A propos de Quorisel v."_qs + Identite::versionCourte() + u' ' + construction();
    // Both parts are percent-encoded and then joined as bytes through fromEncoded, so the spaces
    // in the subject reach the mail program as %20 and are not encoded a second time.
    return QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(adresse) +
                             "?Subject=" + QUrl::toPercentEncoding(sujet));
}

void WinInfos::demandeDon()
{
    const QString titre = Fncts::sansMnemonique(Localisation::Btn_FaireDon());
    m_texteInfo->setPlainText(titre + u"\n\n"_qs +
                              QString(Localisation::Infos_Text_Don()).replace(u'\r', u'\n'));
    QTextCursor curseur(m_texteInfo->document());
    curseur.setPosition(0);
    // Selects only the title, characters 0 up to its length; the two added line ends follow it.
    curseur.setPosition(int(titre.size()), QTextCursor::KeepAnchor);
    QTextCharFormat accent;
    accent.setFontWeight(QFont::Bold);
    accent.setFontUnderline(true);
    // The title is set two points above the text zone's own font size.
    accent.setFontPointSize(m_texteInfo->font().pointSizeF() + 2);
    curseur.mergeCharFormat(accent);
    m_bevButtDejDon->show();
}

void WinInfos::ouvrir()
{
    // screen() may be null, and then no adjustment is made.
    if (const QScreen* ecran = screen())
        ajuster(ecran->availableGeometry(),
                Fncts::margesCadre(parentWidget() ? parentWidget()->window() : this));
    m_canvDevLogo->setPixmap(
        image(apparenceSombre() ? u"Tarn_Logo_Dm.svg"_qs : u"Tarn_Logo_Lm.svg"_qs));
}

void WinInfos::donner()
{
    // The flag is set before the page opens and the window closes, so the request stops whatever
    // the opening does.
    m_reglages.dejaDonne = true;
    ouvrirAdresse(SiteWeb::pageDon());
    fermeFentr();
}

void WinInfos::dejaDonne()
{
    m_reglages.dejaDonne = true;
    fermeFentr();
}

void WinInfos::ouvrirAdresse(const QUrl& adresse)
{
    m_ouvreur.ouvrirAdresse(adresse, this);
}

void WinInfos::fermeFentr()
{
    // Every close reports Accepted, so a caller cannot tell Ok from Escape or from the donation
    // buttons.
    fermer(QDialog::Accepted);
}

void WinInfos::reject()
{
    // Escape takes the same path as Ok instead of QDialog's own rejection.
    fermeFentr();
}
