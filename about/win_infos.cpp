#include "about/win_infos.h"

#include "update/site_web.h"
#include "update/type_compil.h"
#include "about/lien.h"
#include "common/gui/accessibilite.h"
#include "common/gui/lisibilite.h"
#include "common/gui/placement.h"
#include "common/identite.h"
#include "common/ressources.h"
#include "l10n/localisation.h"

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
const QSize TailleFenetre(430, 480); // on a screen that has room for it

// A picture of the resources at its natural size; empty when it cannot be read.
QPixmap Image(const QString& nom)
{
    const QString chemin = Fncts::CheminRessource(u"resources/pictures/"_qs + nom);
    return chemin.isEmpty() ? QPixmap() : QPixmap::fromImage(QImageReader(chemin).read());
}

bool ApparenceSombre()
{
    return QApplication::palette().color(QPalette::Window).lightness() < 128;
}

// The palette's link colour, made as light or dark as reading on the window
// wants (a desktop scheme that gives none leaves Qt's dark blue).
QColor CouleurLien(const QPalette& palette)
{
    return Fncts::CouleurLisible(palette.color(QPalette::Link), palette.color(QPalette::Window));
}

QString Construction()
{
    return Fncts::TypeCompil() + u" - "_qs + Identite::BuildStamp();
}

template <typename T> T* Place(T* controle, const char* nom, int gauche, int haut, int largeur, int hauteur)
{
    controle->setObjectName(QString::fromLatin1(nom));
    controle->setGeometry(gauche, haut, largeur, hauteur);
    return controle;
}

} // namespace

WinInfos::WinInfos(Reglages& reglages, const Bureau::Ouvreur& ouvreur, QWidget* parent)
    : FenetreModale(parent), m_reglages(reglages), m_ouvreur(ouvreur)
{
    setObjectName(u"WinInfos"_qs);
    setWindowTitle(Fncts::SansMnemonique(Localisation::Menu_AppleApropos()));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(TailleFenetre);
    Construire();
}

void WinInfos::Construire()
{
    CanvIcon = Place(new QLabel(this), "CanvIcon", 151, 14, 128, 128);
    CanvIcon->setPixmap(Image(u"IconApp.svg"_qs));

    StaticTextNomProg = Place(new QLabel(Identite::NomApplication(), this), "StaticTextNomProg", 111, 139, 208, 36);
    QFont nom = StaticTextNomProg->font();
    nom.setPixelSize(26);
    nom.setBold(true);
    StaticTextNomProg->setFont(nom);
    StaticTextNomProg->setAlignment(Qt::AlignCenter);

    StTextCopRight = Place(new QLabel(u"© 2014-2026 Sarnik"_qs, this), "StTextCopRight", 111, 177, 208, 16);
    StTextCopRight->setAlignment(Qt::AlignCenter);
    StaticTextVersion = Place(new QLabel(u"v."_qs + Identite::VersionCourte(), this), "StaticTextVersion", 310, 151,
                              100, 16);
    StaticTextVersion->setToolTip(Construction());
    for (QLabel* petit : {StTextCopRight, StaticTextVersion}) {
        QFont police = petit->font();
        police.setPixelSize(11);
        petit->setFont(police);
    }

    TexteInfo = Place(new QTextEdit(this), "TexteInfo", 20, 205, 390, 162);
    TexteInfo->setReadOnly(true);
    TexteInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TexteInfo->setPlainText(Localisation::Infos_Texte());
    Fncts::NommerAccessible(TexteInfo, Localisation::Acc_TexteInfos());

    ConstruireLiens();
    ConstruireBoutons();
}

void WinInfos::ConstruireLiens()
{
    Web2 = Place(new Lien(this), "Web2", 20, 373, 190, 16);
    Email2 = Place(new Lien(this), "Email2", 250, 373, 160, 16);
    Web1 = Place(new Lien(this), "Web1", 20, 390, 190, 16);
    Email1 = Place(new Lien(this), "Email1", 250, 390, 160, 16);
    Web2->setText(SiteWeb::Base());
    Web1->setText(SiteWeb::Base() + u"/Tarn/"_qs);
    Email2->setText(AdresseEmail2);
    Email1->setText(AdresseEmail1);
    for (Lien* lien : {Web1, Web2, Email1, Email2}) {
        QFont police = lien->font();
        police.setUnderline(true);
        police.setPixelSize(11);
        lien->setFont(police);
        QPalette couleurs = lien->palette();
        couleurs.setColor(QPalette::WindowText, CouleurLien(couleurs));
        lien->setPalette(couleurs);
    }
    Email2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Email1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Web1->hide();
    Email1->hide();
    for (Lien* web : {Web1, Web2})
        connect(web, &Lien::Active, this, [this, web] { Ouvrir(QUrl(web->text())); });
    for (Lien* email : {Email1, Email2})
        connect(email, &Lien::Active, this, [this, email] { Ouvrir(AdresseEmail(email->text())); });

    CanvDevLogo = Place(new Lien(this), "CanvDevLogo", 20, 439, 148, 22);
    connect(CanvDevLogo, &Lien::Active, this, [this] { Ouvrir(SiteOutil); });
    for (Lien* web : {Web1, Web2})
        Fncts::NommerAccessible(web, web->text(), Localisation::Acc_LienWeb());
    for (Lien* email : {Email1, Email2})
        Fncts::NommerAccessible(email, email->text(), Localisation::Acc_LienEmail());
    Fncts::NommerAccessible(CanvDevLogo, SiteOutil.host(), Localisation::Acc_LienWeb());
}

void WinInfos::ConstruireBoutons()
{
    BevButtDejDon = Place(new QPushButton(Localisation::Btn_DejDon(), this), "BevButtDejDon", 20, 409, 166, 24);
    BevButtDon = Place(new QPushButton(Localisation::Btn_FaireDon(), this), "BevButtDon", 302, 409, 108, 24);
    for (QPushButton* don : {BevButtDejDon, BevButtDon})
        // Its own light colour with dark text, whatever the palette.
        don->setStyleSheet(u"QPushButton { background-color: rgb(255, 232, 184); color: black; border: 1px solid #c8a872;"
                           " border-radius: 3px; padding: 0 6px; }"
                           " QPushButton:pressed { background-color: rgb(240, 205, 140); }"_qs);
    BevButtDon->setCursor(Qt::PointingHandCursor);
    BevButtDejDon->hide();
    connect(BevButtDon, &QPushButton::clicked, this, &WinInfos::BevButtDon_Pressed);
    connect(BevButtDejDon, &QPushButton::clicked, this, &WinInfos::BevButtDejDon_Pressed);

    BoutonOk = Place(new QPushButton(Localisation::Btn_Ok(), this), "BoutonOk", 336, 438, 74, 26);
    BoutonOk->setDefault(true);
    connect(BoutonOk, &QPushButton::clicked, this, &WinInfos::FermeFentr);
    Fncts::OrdreTabulation({TexteInfo, Web2, Email2, Web1, Email1, BevButtDejDon, BevButtDon, CanvDevLogo, BoutonOk});
}

void WinInfos::Ajuster(const QRect& dispo, const QMargins& cadre)
{
    // The text zone gives up what the screen lacks, down to a few lines; what
    // lies below it moves up as much.
    const int hauteurTexte = 162, minimumTexte = 60;
    const int manque = TailleFenetre.height() + cadre.top() + cadre.bottom() - dispo.height();
    const int reduction = TexteInfo->height() - (hauteurTexte - qBound(0, manque, hauteurTexte - minimumTexte));
    if (reduction == 0) return;
    const int bas = TexteInfo->geometry().bottom();
    for (QWidget* controle : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (controle->y() > bas) controle->move(controle->x(), controle->y() - reduction);
    TexteInfo->resize(TexteInfo->width(), TexteInfo->height() - reduction);
    setFixedSize(width(), height() - reduction);
}

QUrl WinInfos::AdresseEmail(const QString& adresse)
{
    const QString sujet = u"A propos de Quorisel v."_qs + Identite::VersionCourte() + u' ' + Construction();
    return QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(adresse) + "?Subject=" +
                             QUrl::toPercentEncoding(sujet));
}

void WinInfos::DemandeDon()
{
    const QString titre = Fncts::SansMnemonique(Localisation::Btn_FaireDon());
    TexteInfo->setPlainText(titre + u"\n\n"_qs + QString(Localisation::Infos_Text_Don()).replace(u'\r', u'\n'));
    QTextCursor curseur(TexteInfo->document());
    curseur.setPosition(0);
    curseur.setPosition(int(titre.size()), QTextCursor::KeepAnchor);
    QTextCharFormat accent;
    accent.setFontWeight(QFont::Bold);
    accent.setFontUnderline(true);
    accent.setFontPointSize(TexteInfo->font().pointSizeF() + 2);
    curseur.mergeCharFormat(accent);
    BevButtDejDon->show();
}

void WinInfos::Event_Opening()
{
    if (const QScreen* ecran = screen())
        Ajuster(ecran->availableGeometry(), Fncts::MargesCadre(parentWidget() ? parentWidget()->window() : this));
    CanvDevLogo->setPixmap(Image(ApparenceSombre() ? u"Tarn_Logo_Dm.svg"_qs : u"Tarn_Logo_Lm.svg"_qs));
}

void WinInfos::BevButtDon_Pressed()
{
    m_reglages.DejaDonne = true;
    Ouvrir(SiteWeb::PageDon());
    FermeFentr();
}

void WinInfos::BevButtDejDon_Pressed()
{
    m_reglages.DejaDonne = true;
    FermeFentr();
}

void WinInfos::Ouvrir(const QUrl& adresse)
{
    m_ouvreur.Ouvrir(adresse, this);
}

void WinInfos::FermeFentr()
{
    Fermer(QDialog::Accepted);
}

void WinInfos::reject()
{
    FermeFentr();
}
