// The About window on real widgets: links that act on release over them, the
// donation request and its buttons, the refused close, the help command.
#include "about/a_propos.h"
#include "about/win_infos.h"
#include "common/dialogues_ouverts.h"
#include "common/gui/lisibilite.h"
#include "common/identite.h"
#include "l10n/localisation.h"
#include "tests/support/ouvreur_test.h"
#include "tests/support/test_support.h"
#include "update/site_web.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QUrlQuery>

#include <memory>
#include <optional>

// Qt Test fixture for WinInfos. Each test opens a fresh window through ouvrirAdresse, with
// settings and a recording opener the fixture owns, then reads what the window changed or opened.
class TstWinInfos : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void liensAuRelachement_data();
    void liensAuRelachement();
    void lienSansNavigateur();
    void adresseEmail();
    void versionEtImages();
    void lisibleSelonLaPalette_data();
    void lisibleSelonLaPalette();
    void boutons_data();
    void boutons();
    void texteDeLaDemandeDeDon();
    void fermetureRefusee();
    void modeAuLancement_data();
    void modeAuLancement();
    void aide_data();
    void aide();
    void clavierEtNoms();
    void petitEcran_data();
    void petitEcran();

private:
    // Builds the window over m_reglages and the recording opener; demandeDon switches it to the
    // donation request before it is shown.
    WinInfos* ouvrirAdresse(bool demandeDon = false);
    template <typename T> T* ctrl(const char* nom)
    {
        // Finds a child by object name and yields null when none matches, so tests use it only for
        // controls the window must have.
        return m_infos->findChild<T*>(QString::fromLatin1(nom));
    }

    // Reset in cleanup, so no test sees the window of the one before.
    std::unique_ptr<WinInfos> m_infos;
    Reglages m_reglages;
    TestSupport::OuvreurTest m_bureau;
    // A reference into m_bureau's record, declared after m_bureau so the bound member already
    // exists; clearing it in init clears the opener's record.
    QList<QUrl>& m_ouvertes = m_bureau.urls;
};

void TstWinInfos::initTestCase() {}

void TstWinInfos::init()
{
    // Fresh defaults for each test, since several tests read dejaDonne afterwards and a value left
    // by another test would mislead them.
    m_reglages = Reglages{};
    m_ouvertes.clear();
    // Opening succeeds unless a test turns this off, as lienSansNavigateur does.
    m_bureau.programmeInstalle = true;
}

void TstWinInfos::cleanup()
{
    m_infos.reset();
}

WinInfos* TstWinInfos::ouvrirAdresse(bool demandeDon)
{
    // The tests read m_reglages.dejaDonne after a button press, so the window is expected to write
    // into this object.
    m_infos = std::make_unique<WinInfos>(m_reglages, m_bureau.ouvreur());
    if (demandeDon) m_infos->demandeDon();
    m_infos->show();
    return m_infos.get();
}

void TstWinInfos::liensAuRelachement_data()
{
    QTest::addColumn<QString>("lien");
    QTest::addColumn<bool>("enfonce");    // the button went down on the link
    QTest::addColumn<QString>("relache"); // "dedans", "bord" (right and bottom edges), "dehors"
    QTest::addColumn<QUrl>("ouverte");    // empty: nothing opened

    // The site's rows expect the base address exactly, opened once.
    const QUrl site(SiteWeb::adresseDeBase());
    QTest::newRow("site, relâché dessus") << u"Web2"_qs << true << u"dedans"_qs << site;
    QTest::newRow("site, relâché sur le bord droit et bas")
        << u"Web2"_qs << true << u"bord"_qs << site;
    QTest::newRow("site, glissé hors du lien") << u"Web2"_qs << true << u"dehors"_qs << QUrl();
    QTest::newRow("site, relâché sans avoir été enfoncé")
        << u"Web2"_qs << false << u"dedans"_qs << QUrl();
    // The expected mail address is whatever WinInfos::adresseEmail builds, so this row does not
    // fix the mailto format itself.
    QTest::newRow("e-mail") << u"Email2"_qs << true << u"dedans"_qs
                            << WinInfos::adresseEmail(u"quorisel@sarnik.fr"_qs);
    QTest::newRow("logo de l'outil")
        << u"CanvDevLogo"_qs << true << u"bord"_qs << QUrl(u"https://www.qt.io"_qs);
    QTest::newRow("logo, glissé dehors") << u"CanvDevLogo"_qs << true << u"dehors"_qs << QUrl();
}

void TstWinInfos::liensAuRelachement()
{
    QFETCH(QString, lien);
    QFETCH(bool, enfonce);
    QFETCH(QString, relache);
    QFETCH(QUrl, ouverte);

    ouvrirAdresse();
    auto* controle = m_infos->findChild<QWidget*>(lien);
    QVERIFY(controle && controle->isVisible());
    // Every link shows the pointing hand before any click.
    QCOMPARE(controle->cursor().shape(), Qt::PointingHandCursor);
    if (enfonce) QTest::mousePress(controle, Qt::LeftButton, {}, QPoint(5, 5));
    // For a 100×20 label, "bord" releases at (100, 20), one past the last pixel (99, 19), and
    // still opens; "dehors" releases at (101, 5) and opens nothing.
    const QPoint point = relache == u"dedans" ? QPoint(5, 5)
                         : relache == u"bord" ? QPoint(controle->width(), controle->height())
                                              : QPoint(controle->width() + 1, 5);
    QTest::mouseRelease(controle, Qt::LeftButton, {}, point);
    // A release opens at most one address.
    QCOMPARE(m_ouvertes, ouverte.isEmpty() ? QList<QUrl>() : QList<QUrl>{ouverte});
}

// The mail link's address and subject reach the mail program intact.
// Without a browser, the link says so over the About window, which stays.
void TstWinInfos::lienSansNavigateur()
{
    // The opener reports no program installed, so opening the site fails.
    m_bureau.programmeInstalle = false;
    TestSupport::DialogRecorder dialogues;
    TestSupport::BeepRecorder beeps;
    ouvrirAdresse();
    auto* web = ctrl<QWidget>("Web2");
    QTest::mousePress(web, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(web, Qt::LeftButton, {}, QPoint(5, 5));
    // One message that ends with the site's address and is parented to the About window, and one
    // beep.
    QCOMPARE(dialogues.dialogues.size(), 1);
    QVERIFY(dialogues.dialogues.constFirst().message.endsWith(SiteWeb::adresseDeBase()));
    QCOMPARE(dialogues.dialogues.constFirst().parent, m_infos.get());
    QCOMPARE(beeps.beeps, 1);
    QVERIFY(m_infos->isVisible());
}

void TstWinInfos::adresseEmail()
{
    // '+' and '&' must come back unchanged in the path, and the subject must decode in full.
    const QUrl url = WinInfos::adresseEmail(u"a+b&c@sarnik.fr"_qs);
    QCOMPARE(url.scheme(), u"mailto"_qs);
    QCOMPARE(url.path(), u"a+b&c@sarnik.fr"_qs);
    const QString sujet = QUrlQuery(url).queryItemValue(u"Subject"_qs, QUrl::FullyDecoded);
    QVERIFY2(sujet.startsWith(u"A propos de Quorisel v.1.6.1 Linux "_qs), qPrintable(sujet));
    QVERIFY(sujet.endsWith(u" - "_qs + Identite::buildStamp()));
    // No raw space in the encoded form, so the subject's spaces are percent-encoded.
    QVERIFY(!url.toEncoded().contains(' '));
}

void TstWinInfos::versionEtImages()
{
    ouvrirAdresse();
    auto* version = ctrl<QLabel>("StaticTextVersion");
    QCOMPARE(version->text(), u"v.1.6.1"_qs);
    // The tooltip is checked only on x86-64 builds; elsewhere the second operand makes the check
    // pass.
    QVERIFY2(version->toolTip() ==
                     u"Linux x86-64 (Qt " QT_VERSION_STR ") - "_qs + Identite::buildStamp() ||
                 !QSysInfo::buildCpuArchitecture().startsWith(u"x86_64"),
             qPrintable(version->toolTip()));
    QCOMPARE(ctrl<QLabel>("CanvIcon")->pixmap().size(), QSize(128, 128));
    QCOMPARE(ctrl<QLabel>("CanvDevLogo")->pixmap().size(), QSize(148, 22));
    // The default size; petitEcran checks that it comes back after a small screen.
    QCOMPARE(m_infos->size(), QSize(430, 480));
}

void TstWinInfos::lisibleSelonLaPalette_data()
{
    QTest::addColumn<QColor>("fenetre");
    QTest::addColumn<QColor>("texte");
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("lien"); // the palette's
    const QColor qt(0, 0, 255);       // Qt's own, when the scheme gives none
    QTest::newRow("clair") << QColor(0xEF, 0xEF, 0xEF) << QColor(Qt::black) << QColor(Qt::white)
                           << qt;
    QTest::newRow("sombre") << QColor(35, 38, 41) << QColor(239, 240, 241) << QColor(27, 30, 32)
                            << qt;
    // A theme's own link colour on the dark ground.
    QTest::newRow("sombre, lien du thème") << QColor(35, 38, 41) << QColor(239, 240, 241)
                                           << QColor(27, 30, 32) << QColor(0x1D, 0x99, 0xF3);
    // A pale link on a light ground: if it falls short of the contrast, the window may change the
    // colour but must keep its hue.
    QTest::newRow("clair, lien pâle") << QColor(0xEF, 0xF0, 0xF1) << QColor(Qt::black)
                                      << QColor(Qt::white) << QColor(0x80, 0xB0, 0xFF);
}

// The window, its text and its links follow the desktop's palette: on a dark
// one, light text on a dark ground, and links light enough to read.
void TstWinInfos::lisibleSelonLaPalette()
{
    QFETCH(QColor, fenetre);
    QFETCH(QColor, texte);
    QFETCH(QColor, base);
    QFETCH(QColor, lien);
    // The application palette is put back right after the grab, before any check can fail and
    // leave it changed for later tests.
    const QPalette avant = QApplication::palette();
    QPalette p = avant;
    p.setColor(QPalette::Window, fenetre);
    p.setColor(QPalette::WindowText, texte);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::Text, texte);
    p.setColor(QPalette::Link, lien);
    QApplication::setPalette(p);
    ouvrirAdresse();
    const QImage image = m_infos->grab().toImage();
    QApplication::setPalette(avant);
    // The ground at (5, 5) is compared by lightness only.
    const int fond = QColor(image.pixel(5, 5)).lightness();
    QCOMPARE(fond, fenetre.lightness());
    // The text zone's own ground, in its document margin.
    const QRect zone = m_infos->findChild<QTextEdit*>(u"TexteInfo"_qs)->geometry();
    QCOMPARE(QColor(image.pixel(zone.left() + 4, zone.top() + 4)), base);
    // Links as readable as text should be (a contrast of 4.5 at least), in
    // the palette's hue; a readable one as it is.
    for (const char* nom : {"Web2", "Email2"}) {
        const QColor couleur = ctrl<QLabel>(nom)->palette().color(QPalette::WindowText);
        QVERIFY2(Fncts::contraste(couleur, fenetre) >= 4.5, qPrintable(couleur.name()));
        // A palette link that already reaches 4.5 against the window must be used unchanged;
        // otherwise only its hue must stay within 2 degrees.
        if (Fncts::contraste(lien, fenetre) >= 4.5)
            QCOMPARE(couleur, lien);
        else
            QVERIFY(qAbs(couleur.hslHue() - lien.hslHue()) <= 2);
    }
}

void TstWinInfos::boutons_data()
{
    QTest::addColumn<bool>("demandeDon");
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<bool>("dejaDonne");
    QTest::addColumn<bool>("pageDon");

    // Either donation button sets dejaDonne, whatever the mode; Ok leaves it false. Only "Faire un
    // don" opens the payment page.
    QTest::newRow("À propos, Ok") << false << u"BoutonOk"_qs << false << false;
    QTest::newRow("À propos, Faire un don") << false << u"BevButtDon"_qs << true << true;
    QTest::newRow("demande, Ok: redemandé au prochain lancement")
        << true << u"BoutonOk"_qs << false << false;
    QTest::newRow("demande, J'ai déjà donné") << true << u"BevButtDejDon"_qs << true << false;
    QTest::newRow("demande, Faire un don") << true << u"BevButtDon"_qs << true << true;
}

void TstWinInfos::boutons()
{
    QFETCH(bool, demandeDon);
    QFETCH(QString, bouton);
    QFETCH(bool, dejaDonne);
    QFETCH(bool, pageDon);

    ouvrirAdresse(demandeDon);
    // The "already given" button shows only in the request mode.
    QCOMPARE(ctrl<QPushButton>("BevButtDejDon")->isVisible(), demandeDon);
    // While shown, the window counts as one of the program's open dialogs; every closing button
    // must clear that.
    QVERIFY(DialoguesOuverts::duProgramme().unOuvert());
    QTest::mouseClick(m_infos->findChild<QPushButton*>(bouton), Qt::LeftButton);
    QVERIFY(!m_infos->isVisible());
    QVERIFY(!DialoguesOuverts::duProgramme().unOuvert());
    QCOMPARE(m_reglages.dejaDonne, dejaDonne);
    QCOMPARE(m_ouvertes,
             pageDon
                 ? QList<QUrl>{QUrl(SiteWeb::adresseDeBase() + u"/site/PayPage.html?Quorisel"_qs)}
                 : QList<QUrl>());
}

// The request's first line stands out: bold, underlined, 2 points larger.
void TstWinInfos::texteDeLaDemandeDeDon()
{
    ouvrirAdresse(true);
    auto* texte = ctrl<QTextEdit>("TexteInfo");
    const QTextBlock premier = texte->document()->firstBlock();
    QCOMPARE(premier.text(), u"Faire un don…"_qs);
    QVERIFY(texte->toPlainText().contains(u"Merci beaucoup."_qs));
    // Line breaks reach the text edit as newlines, with no carriage returns.
    QVERIFY(!texte->toPlainText().contains(u'\r'));
    const qreal taille = texte->font().pointSizeF();
    for (auto it = premier.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        QVERIFY(f.fontWeight() == QFont::Bold && f.fontUnderline());
        // Every fragment of the first block, not only the first fragment, is bold, underlined and
        // 2 points above the editor's font.
        QCOMPARE(f.fontPointSize(), taille + 2);
    }
    // Two blocks on, the text is back to normal weight with no underline.
    const QTextCharFormat suite = premier.next().next().begin().fragment().charFormat();
    QVERIFY(suite.fontWeight() != QFont::Bold && !suite.fontUnderline());
}

void TstWinInfos::fermetureRefusee()
{
    TestSupport::BeepRecorder beeps;
    ouvrirAdresse();
    // close() is refused and beeps once. Escape then hides the window like Ok, leaves no dialog
    // counted and leaves dejaDonne false.
    QVERIFY(!m_infos->close());
    QVERIFY(m_infos->isVisible());
    QCOMPARE(beeps.beeps, 1);
    QTest::keyClick(m_infos.get(), Qt::Key_Escape); // like "Ok"
    QVERIFY(!m_infos->isVisible());
    QVERIFY(!DialoguesOuverts::duProgramme().unOuvert());
    QVERIFY(!m_reglages.dejaDonne);
}

void TstWinInfos::modeAuLancement_data()
{
    QTest::addColumn<bool>("prefsManquantes");
    QTest::addColumn<bool>("dejaDonne");
    QTest::addColumn<int>("mode"); // -1: nothing shown

    // Missing preferences give the About text; otherwise the request shows until dejaDonne is set,
    // and then nothing shows.
    QTest::newRow("premier lancement: À propos")
        << true << false << int(APropos::ModeInfos::APropos);
    QTest::newRow("pas encore donné: la demande")
        << false << false << int(APropos::ModeInfos::DemandeDon);
    QTest::newRow("déjà donné: rien") << false << true << -1;
}

void TstWinInfos::modeAuLancement()
{
    QFETCH(bool, prefsManquantes);
    QFETCH(bool, dejaDonne);
    QFETCH(int, mode);
    m_reglages.dejaDonne = dejaDonne;
    const auto choisi = APropos::modeAuLancement(prefsManquantes, m_reglages);
    // An empty optional maps to -1, so it matches the rows' "nothing shown".
    QCOMPARE(choisi ? int(*choisi) : -1, mode);
}

void TstWinInfos::aide_data()
{
    QTest::addColumn<bool>("drapMenu");
    QTest::addColumn<Fncts::ReponseDialogue>("reponse");
    QTest::addColumn<bool>("aProposMontre");
    QTest::addColumn<bool>("faq");

    QTest::newRow("Lire À propos") << true << Fncts::ReponseDialogue::Action << true << false;
    QTest::newRow("Fermer") << true << Fncts::ReponseDialogue::Annuler << false << false;
    QTest::newRow("FAQ") << true << Fncts::ReponseDialogue::Alternatif << false << true;
    // drapMenu false stands for a busy program: a modal window is registered, and no dialog is
    // shown at all.
    QTest::newRow("occupé: rien") << false << Fncts::ReponseDialogue::Action << false << false;
}

void TstWinInfos::aide()
{
    QFETCH(bool, drapMenu);
    QFETCH(Fncts::ReponseDialogue, reponse);
    QFETCH(bool, aProposMontre);
    QFETCH(bool, faq);

    TestSupport::DialogRecorder dialogues(reponse);
    std::optional<DialoguesOuverts::Garde> occupe; // busy: a modal window is up
    if (!drapMenu) occupe.emplace(DialoguesOuverts::Genre::Fenetre);
    bool montre = false;
    bool boutonDejaDonne = true;
    QTimer::singleShot(0, this, [&] { // closes the About window that the answer opened
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* infos = qobject_cast<WinInfos*>(w); infos && infos->isVisible()) {
                montre = true;
                // Read before closing: in the About text the "already given" button must be
                // hidden.
                boutonDejaDonne = infos->findChild<QPushButton*>(u"BevButtDejDon"_qs)->isVisible();
                infos->fermeFentr();
            }
    });
    QWidget fenetre;
    // The zero timer fires only once events are processed, so it finds any window the answer
    // opened.
    APropos::aideAide(m_reglages, m_bureau.ouvreur(), &fenetre);
    QCoreApplication::processEvents();

    QCOMPARE(dialogues.dialogues.size(), drapMenu ? 1 : 0);
    if (drapMenu) {
        const Fncts::DemandeDialogue& d = dialogues.dialogues[0];
        QCOMPARE(d.parent, &fenetre); // over the window, not the screen's middle
        const QStringList lignes = d.message.split(u'\n');
        // Four lines: the two notices, a line holding one space, and the build line.
        QCOMPARE(lignes.size(), 4);
        QCOMPARE(lignes[0], u"L'aide n'est pas disponible pour Quorisel."_qs);
        QCOMPARE(lignes[1], u"Veuillez lire “À propos de Quorisel”."_qs);
        QCOMPARE(lignes[2], u" "_qs);
        QVERIFY2(lignes[3].startsWith(u"Cette version a été compilée pour Linux "_qs),
                 qPrintable(lignes[3]));
        QVERIFY(lignes[3].endsWith(u" le "_qs + Identite::buildStamp() + u'.'));
        QCOMPARE((QStringList{d.action, d.annuler, d.alternatif}),
                 (QStringList{u"Lire À propos"_qs, u"Fermer"_qs, u"FAQ"_qs}));
    }
    QCOMPARE(montre, aProposMontre);
    if (montre) QVERIFY(!boutonDejaDonne); // the About text, never the donation request
    QCOMPARE(m_ouvertes, faq ? QList<QUrl>{QUrl(SiteWeb::adresseDeBase() +
                                                u"/Tarn/PgAide/Quorisel_FAQ.html"_qs)}
                             : QList<QUrl>());
    // With drapMenu, nothing is left counted open once the About window closes; when busy, the
    // guard's own entry still counts.
    QCOMPARE(!DialoguesOuverts::duProgramme().unOuvert(), drapMenu);
}

// Tab reaches the text, the links and the buttons in reading order; Enter
// on a link opens it; a screen reader names each.
void TstWinInfos::clavierEtNoms()
{
    ouvrirAdresse();
    // Waiting for activation lets the focus changes and key clicks reach the window.
    QVERIFY(QTest::qWaitForWindowActive(m_infos.get()));
    auto* texte = ctrl<QWidget>("TexteInfo");
    texte->setFocus();
    QStringList parcours{texte->objectName()};
    // At most twelve Tabs, stopping when focus wraps back to the text; a longer chain would be cut
    // and fail the comparison.
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == texte) break;
        parcours << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(parcours,
             (QStringList{"TexteInfo", "Web2", "Email2", "BevButtDon", "CanvDevLogo", "BoutonOk"}));
    for (const QString& nom : parcours) {
        const QString accessible =
            QAccessible::queryAccessibleInterface(ctrl<QWidget>(qPrintable(nom)))
                ->text(QAccessible::Name);
        // Every control in the chain needs a non-blank accessible name with no '&', so no mnemonic
        // marker is read aloud.
        QVERIFY2(!accessible.trimmed().isEmpty() && !accessible.contains(u'&'), qPrintable(nom));
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(texte)->text(QAccessible::Name),
             Localisation::Acc_TexteInfos());
    QCOMPARE(m_infos->windowTitle(), u"À propos de Quorisel"_qs);
    auto* site = ctrl<QWidget>("Web2");
    site->setFocus();
    // Return on the focused link opens its address once.
    QTest::keyClick(site, Qt::Key_Return);
    QCOMPARE(m_ouvertes, QList<QUrl>{QUrl(SiteWeb::adresseDeBase())});
    QVERIFY(m_infos->isVisible()); // Enter on a link is not the OK button's
}

void TstWinInfos::petitEcran_data()
{
    QTest::addColumn<int>("hauteurEcran");
    QTest::addColumn<int>("hauteur"); // the window's
    // On a tall screen the window keeps its 480 px height.
    QTest::newRow("assez haut") << 900 << 480;
    // A 484 px screen gives 484 − 32 = 452: the frame passed below takes 30 px above and 2 px
    // below.
    QTest::newRow("1366×768 à 150 %") << 512 - 28 << 512 - 28 - 32;
    // The smallest height in the rows: 460 − 32 = 428.
    QTest::newRow("le plus petit admis") << 460 << 460 - 32;
}

// On a low screen the text zone gives up height so that the whole window,
// title bar included, fits; nothing overlaps.
void TstWinInfos::petitEcran()
{
    QFETCH(int, hauteurEcran);
    QFETCH(int, hauteur);
    ouvrirAdresse();
    // QMargins run left, top, right, bottom: 30 above and 2 below make the 32 taken off each row's
    // height.
    const QMargins cadre(2, 30, 2, 2);
    m_infos->ajuster(QRect(0, 0, 1000, hauteurEcran), cadre);
    QCOMPARE(m_infos->height(), hauteur);
    const auto place = [this](const char* nom) { return ctrl<QWidget>(nom)->geometry(); };
    // Strict order from top to bottom, so no two controls overlap.
    QVERIFY(place("TexteInfo").bottom() < place("Web2").top());
    QVERIFY(place("Web2").bottom() < place("BevButtDon").top());
    QVERIFY(place("BevButtDon").bottom() < place("BoutonOk").top());
    QVERIFY(m_infos->rect().contains(place("BoutonOk")));
    // The text zone keeps at least 60 px even on the lowest screen.
    QVERIFY(place("TexteInfo").height() >= 60);
    m_infos->ajuster(QRect(0, 0, 1000, 900), cadre); // back on a large screen
    QCOMPARE(m_infos->size(), QSize(430, 480));
    // The Ok button returns to its place too, not only the window size.
    QCOMPARE(place("BoutonOk").top(), 438);
}

QTEST_MAIN(TstWinInfos)
#include "tst_win_infos.moc"
