/*
 * Checks the localisation layer against its own table and the translation files. Each text
 * function returns French while no translator is installed. Installing a translator for a locale
 * changes the texts read after it. An explicit language argument picks a language for one call
 * without installing anything. Each _data function feeds rows to the slot of the same name through
 * QTest columns. Tests that install translators find them as children of the application object,
 * then remove and delete them so that later tests read French again.
 */
#include "common/fncts_text.h"
#include "resources/localisation.h"

#include <QXmlStreamReader>
#include <QtTest>

using namespace Localisation;

class TestLocalisation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void francaisParDefaut_data();
    void francaisParDefaut();
    void tableComplete();
    void marqueurs_data();
    void marqueurs();
    void listes();
    void infosTexte();
    void touchesDuClavier_data();
    void touchesDuClavier();
    void traductions_data();
    void traductions();
    void chaqueCleTraduite_data();
    void chaqueCleTraduite();
    void traducteurInstalleApres();
    void langueExplicite();
    void traductionsDeQt_data();
    void traductionsDeQt();
    void elementsParLangue_data();
    void elementsParLangue();
    void textesDeLaFenetre_data();
    void textesDeLaFenetre();
};

// Each row pairs a text function's result with the French text expected when no translator is
// installed. The result is taken when the row is built. QTest runs slots in declaration order, so
// these rows are built before any test installs a translator.
void TestLocalisation::francaisParDefaut_data()
{
    QTest::addColumn<QString>("obtenu");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("Btn_Ok") << Btn_Ok() << QStringLiteral("Ok");
    QTest::newRow("Txt_jour") << Txt_jour() << QStringLiteral(" jour");
    QTest::newRow("Txt_jours") << Txt_jours() << QStringLiteral(" jours");
    QTest::newRow("Txt_EvnmtDuAu")
        << Txt_EvnmtDuAu() << QStringLiteral(" : Événements du ¿% au ¿%.");
    QTest::newRow("Txt_AideNonDispo")
        << Txt_AideNonDispo()
        << QStringLiteral(
               "L'aide n'est pas disponible pour ¿%.\nVeuillez lire “¿%”.\n \nCette version a été "
               "compilée pour ¿% le ¿%.");
    QTest::newRow("GrBoxFich_HT")
        << GrBoxFich_HT()
        << QStringLiteral(
               "Glisser déposer un fichier texte ici ou cliquer le bouton Choisir…\nPressez la "
               "touche Alt tout en cliquant le bouton Choisir… (ou faites un clic droit) pour éditer le "
               "fichier texte dans l'éditeur de texte");
    // The .csv file is written with ";" between its fields.
    QTest::newRow("Btn_Export_HT")
        << Btn_Export_HT()
        << QStringLiteral(
               "Presser la touche Alt quand vous cliquez le bouton “Exporter…” pour ouvrir le "
               "fichier (dans l’éditeur de texte).\nPresser la touche Maj quand vous cliquez le "
               "bouton “Exporter…” pour inverser l’extension (“.txt” et séparateur “⇥” avec “.csv” "
               "et séparateur “;”).\nL’encodage utilisé sera celui sélectionné ci-dessus.");
    QTest::newRow("Btn_EnvEmail_HT")
        << Btn_EnvEmail_HT()
        << QStringLiteral("Envoyer un email (ligne sélectionnée)\nCtrl ou Alt + clic (ou clic droit) pour "
                          "afficher la personne dans Carnet d'adresses");
    QTest::newRow("Txt_an") << Txt_an() << QStringLiteral(" an");
    QTest::newRow("Txt_ans") << Txt_ans() << QStringLiteral("ans");
    QTest::newRow("Infos_Text_Don")
        << Infos_Text_Don()
        << QStringLiteral(
               "Un don serait apprécié afin de m'aider à continuer le développement de ce "
               "programme, car cela a un coût. Outre le temps passé, je dois payer mes "
               "licences.\r \rIl suffit de cliquer le bouton PayPal ci-dessous, même si vous ne "
               "faites pas de don, pour ne plus voir apparaître cette fenêtre.\r \rMerci "
               "beaucoup.");
    QTest::newRow("Menu_AppleVMaJ")
        << Menu_AppleVMaJ() << QStringLiteral("&Vérifier les mises à jour…");
    QTest::newRow("Btn_DejDon") << Btn_DejDon() << QStringLiteral("J'ai déjà donné !");
    QTest::newRow("Txt_Attente") << Txt_Attente() << QStringLiteral("…");
    QTest::newRow("Pref_CarnetSysteme")
        << Pref_CarnetSysteme() << QStringLiteral("Carnet d'adresses du système");
}

void TestLocalisation::francaisParDefaut()
{
    QFETCH(QString, obtenu);
    QFETCH(QString, attendu);
    QCOMPARE(obtenu, attendu);
}

void TestLocalisation::tableComplete()
{
    // Table() gives one entry per key with its French text. The expected count of 133 must follow
    // every entry added or removed.
    const auto& table = Table();
    QCOMPARE(table.size(), 133);
    QSet<QString> cles;
    for (const auto& entree : table) {
        QVERIFY2(!entree.francais.isEmpty(), qPrintable(entree.cle));
        // With no translator installed, Traduire gives back the French text passed to it, so each
        // entry's result equals its own French. The key is passed as Latin-1 bytes.
        QCOMPARE(Traduire(entree.cle.toLatin1().constData(), entree.francais), entree.francais);
        cles.insert(entree.cle);
    }
    // A duplicate key collapses in the set, which makes the set smaller than the table.
    QCOMPARE(cles.size(), table.size());
}

void TestLocalisation::marqueurs_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("fragments");
    QTest::newRow("Txt_AideNonDispo") << Txt_AideNonDispo() << 5;
    QTest::newRow("Txt_EvnmtDuAu") << Txt_EvnmtDuAu() << 3;
    QTest::newRow("Txt_CliquerBtnRafraich") << Txt_CliquerBtnRafraich() << 2;
}

void TestLocalisation::marqueurs()
{
    QFETCH(QString, texte);
    QFETCH(int, fragments);
    // A text with n markers splits into n + 1 fragments: Txt_AideNonDispo's four markers give 5,
    // and Txt_EvnmtDuAu's two give 3.
    QCOMPARE(int(texte.count(Fncts::MarqueurValeur)) + 1, fragments);
    // Fragments are numbered from 1. Fragment 1 of Txt_EvnmtDuAu is the text before its first
    // marker, with its spaces kept.
    QCOMPARE(Fncts::FracTexte(Txt_EvnmtDuAu(), 1), QStringLiteral(" : Événements du "));
}

void TestLocalisation::listes()
{
    // PopFDate holds the date orders as one string separated by carriage returns: six orders, the
    // second being day/month/year.
    const QStringList ordres = PopFDate().split(u'\r');
    QCOMPARE(ordres.size(), 6);
    QCOMPARE(ordres.at(1), QStringLiteral("Jour/Mois/Année"));
    // The list's column titles are tab-separated, in column order.
    const QStringList titres = ListBoxEvenmtTitre().split(u'\t');
    QCOMPARE(titres, (QStringList{QStringLiteral("✓"), QStringLiteral("Délai"),
                                  QStringLiteral("Événements")}));
}

void TestLocalisation::infosTexte()
{
    // Infos_Texte is split on line feeds only.
    const QStringList lignes = Infos_Texte().split(u'\n');
    const QStringList exemples = {
        QStringLiteral("Exemple de fichier texte à réaliser avec l'éditeur de texte (ou autre) :"),
        QStringLiteral("14/2 Saint Valentin (tous les ans)"),
        QStringLiteral("25/12/00 Noël (tous les ans également)"),
        QStringLiteral("24/05/1970 Je suis né (devrait être un jour férié ;-) )"),
        QStringLiteral("30/00 Jour de paye (tous les mois)"),
        QStringLiteral("########## (si un séparateur est nécessaire)"),
        QStringLiteral("15/06/2014 Vaccin DTP Brix"),
        QStringLiteral("30-06-07:Ça marche également"),
        QStringLiteral(" "),
        QStringLiteral(
            "Ces exemples sont au format de date JJ/MM/AA. Vous devez sélectionner le bon, ainsi "
            "que l'encodage du fichier (le même que lors de l'enregistrement avec l'éditeur de "
            "texte)."),
    };
    // indexOf gives -1 when the first example line is missing. Checking for more than 0 also
    // ensures there is a line before it to read.
    const qsizetype debut = lignes.indexOf(exemples.first());
    QVERIFY(debut > 0);
    // The blank line before the examples is a single space, like every blank line in this text.
    QCOMPARE(lignes.at(debut - 1), QStringLiteral(" "));
    QCOMPARE(lignes.mid(debut, exemples.size()), exemples);
    // An empty line here would mean a blank line written as nothing rather than as a space.
    for (const QString& ligne : lignes)
        QVERIFY2(!ligne.isEmpty(), "an empty line is written as a single space");
}

void TestLocalisation::touchesDuClavier_data()
{
    // An empty language means the default French; the other rows pass their language to each call.
    QTest::addColumn<QString>("langue");
    QTest::addColumn<QString>("an");
    QTest::addColumn<QString>("editeur"); // "the text editor"
    QTest::newRow("français") << QString() << QStringLiteral(" an")
                              << QStringLiteral("éditeur de texte");
    QTest::newRow("anglais") << QStringLiteral("en") << QStringLiteral(" year")
                             << QStringLiteral("the text editor");
    QTest::newRow("néerlandais") << QStringLiteral("nl") << QStringLiteral(" jaar")
                                 << QStringLiteral("de teksteditor");
}

// On this desktop the keys are Alt, Ctrl and Shift, and the files open in the
// text editor: no text names the other system's keys, its editor or the group
// its address book has and ours do not.
void TestLocalisation::touchesDuClavier()
{
    QFETCH(QString, langue);
    QFETCH(QString, an);
    QFETCH(QString, editeur);
    // Every entry of the table is scanned, in the row's language, for the other system's key
    // symbols and names. The failure message gives the key and the text found.
    for (const auto& entree : Table()) {
        const QString texte = Traduire(entree.cle.toLatin1().constData(), entree.francais, langue);
        for (const QString& mac : {QStringLiteral("⌥"), QStringLiteral("⌃"), QStringLiteral("⌘"),
                                   QStringLiteral("⇧"), QStringLiteral("TextEdit"),
                                   QStringLiteral("Tous les contacts"), QStringLiteral("All Contacts"),
                                   QStringLiteral("Alle contacten")})
            QVERIFY2(!texte.contains(mac), qPrintable(entree.cle + u' ' + mac));
    }
    // The email tooltip names both modifier keys.
    const QString email = Btn_EnvEmail_HT(langue);
    QVERIFY(email.contains(u"Ctrl") && email.contains(u"Alt"));
    // The file box's tooltip and the export's tooltip both name the Alt key and the text editor in
    // the row's language.
    for (const QString& texte : {GrBoxFich_HT(langue), Btn_Export_HT(langue)}) {
        QVERIFY2(texte.contains(u"Alt"), qPrintable(texte));
        QVERIFY2(texte.contains(editeur), qPrintable(texte));
    }
    // The export tooltip keeps the quoted .csv extension and ";" separator in every language.
    QVERIFY(Btn_Export_HT(langue).contains(u"“.csv”") &&
            Btn_Export_HT(langue).contains(u"“;”"));
    QVERIFY(Infos_Texte(langue).contains(u"Ctrl") && Infos_Texte(langue).contains(editeur));
    // Txt_an keeps its leading space in each language, for example " year" in English.
    QCOMPARE(Txt_an(langue), an);
}

void TestLocalisation::traductions_data()
{
    // langue is a locale name. fichier and refaire are the Menu_Fichier and Btn_Refaire texts
    // expected once that locale's translator is installed.
    QTest::addColumn<QString>("langue");
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("refaire");
    QTest::newRow("anglais") << QStringLiteral("en_GB") << QStringLiteral("File")
                             << QStringLiteral("Refresh list");
    QTest::newRow("néerlandais") << QStringLiteral("nl_NL") << QStringLiteral("Bestand")
                                 << QStringLiteral("Ververs lijst");
    QTest::newRow("français") << QStringLiteral("fr_FR") << QStringLiteral("Fichier")
                              << QStringLiteral("Rafraîchir liste");
    // No translation exists for this locale, so the texts stay French.
    QTest::newRow("sans traduction") << QStringLiteral("de_DE") << QStringLiteral("Fichier")
                                     << QStringLiteral("Rafraîchir liste");
}

void TestLocalisation::traductions()
{
    QFETCH(QString, langue);
    QFETCH(QString, fichier);
    QFETCH(QString, refaire);
    // The result is kept and checked only after the translators have been removed.
    const bool installee = InstallerTraduction(QLocale(langue));
    // These calls take no language, so they read through whichever translator was just installed.
    QCOMPARE(Menu_Fichier(), fichier);
    QCOMPARE(Btn_Refaire(), refaire);
    // Markers survive translation in the same number.
    QCOMPARE(Txt_EvnmtDuAu().count(Fncts::MarqueurValeur), 2);
    // The translated texts must keep the French marker counts: 2 for Txt_EvnmtDuAu and 4 for
    // Txt_AideNonDispo, as counted in marqueurs.
    QCOMPARE(Txt_AideNonDispo().count(Fncts::MarqueurValeur), 4);
    // The installed translators are children of the application object. Removing and deleting them
    // returns the later rows and tests to French.
    for (auto* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    // A translator counts as installed only when the texts changed from French, so French itself
    // and the untranslated locale both give false. This check comes after the cleanup, so a
    // failure here leaves no translator installed.
    QCOMPARE(installee, fichier != QStringLiteral("Fichier"));
}

void TestLocalisation::chaqueCleTraduite_data()
{
    QTest::addColumn<QString>("ts");
    // One row per translation file. QUORISEL_TRADUCTIONS must be a string literal, since it is
    // joined to the name pattern at compile time.
    for (const char* langue : {"en", "nl"})
        QTest::newRow(langue) << QStringLiteral(QUORISEL_TRADUCTIONS "/quorisel_%1.ts").arg(langue);
}

// The .ts files are the translations' source: every key has a finished,
// non-empty translation in each of them.
void TestLocalisation::chaqueCleTraduite()
{
    QFETCH(QString, ts);
    QFile fichier(ts);
    // The path is the failure message, so a missing file is named.
    QVERIFY2(fichier.open(QIODevice::ReadOnly), qPrintable(ts));
    QSet<QString> traduites;
    QXmlStreamReader xml(&fichier);
    // source holds the text of the latest source element. In a .ts file each translation follows
    // its source, so the two pair up.
    QString source;
    while (!xml.atEnd()) {
        // Only start elements matter. readNext also returns text, end elements and the end of the
        // document.
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"source") {
            // readElementText reads up to the element's end tag, so the loop resumes after it.
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // A translation counts as finished only without a type attribute, because an absent
            // attribute reads as an empty value. A type such as "unfinished" leaves the key out.
            const bool finie = xml.attributes().value(QStringLiteral("type")).isEmpty();
            if (finie && !xml.readElementText().isEmpty()) traduites.insert(source);
        }
    }
    // A malformed file ends the loop with an error set. Without this check, a truncated file could
    // pass with only the keys read before the error.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Keys are compared verbatim with the source texts, so every table key must appear as a source
    // with a finished translation.
    for (const auto& entree : Table())
        QVERIFY2(traduites.contains(entree.cle), qPrintable(entree.cle + u" has no translation in "_qs + ts));
}

void TestLocalisation::traducteurInstalleApres()
{
    // Texts are looked up at each call, not kept from an earlier one. The same function changes
    // once the translator is installed and goes back to French once it is removed.
    QCOMPARE(Txt_BonAnniv(), QStringLiteral("Bon Anniversaire"));
    QVERIFY(InstallerTraduction(QLocale(QStringLiteral("en_US"))));
    QCOMPARE(Txt_BonAnniv(), QStringLiteral("Happy Birthday"));
    for (auto* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QCOMPARE(Txt_BonAnniv(), QStringLiteral("Bon Anniversaire"));
}

void TestLocalisation::langueExplicite()
{
    // An explicit language picks that translation for this call only. An unknown one, "xx", falls
    // back to the French text.
    QCOMPARE(Menu_Fichier(QStringLiteral("nl")), QStringLiteral("Bestand"));
    QCOMPARE(Menu_Fichier(QStringLiteral("en")), QStringLiteral("File"));
    QCOMPARE(Menu_Fichier(QStringLiteral("xx")), QStringLiteral("Fichier"));
    QCOMPARE(Pref_CarnetSysteme(QStringLiteral("en")), QStringLiteral("System address book"));
    QCOMPARE(Pref_CarnetSysteme(QStringLiteral("nl")), QStringLiteral("Adresboek van het systeem"));
    // After the explicit calls, a call without a language still gives French, because the language
    // argument installs nothing.
    QCOMPARE(Menu_Fichier(), QStringLiteral("Fichier"));
}

// Qt's own dialogs (file dialogs, Yes/No) speak the interface's language.
void TestLocalisation::traductionsDeQt_data()
{
    QTest::addColumn<QString>("langue");
    QTest::addColumn<QString>("annuler");
    QTest::addColumn<QString>("oui");
    QTest::newRow("fr") << QStringLiteral("fr_FR") << QStringLiteral("Annuler") << QStringLiteral("&Oui");
    // A Belgian locale still reaches Qt's Dutch texts.
    QTest::newRow("nl") << QStringLiteral("nl_BE") << QStringLiteral("Annuleren") << QStringLiteral("&Ja");
    QTest::newRow("en") << QStringLiteral("en_GB") << QStringLiteral("Cancel") << QStringLiteral("&Yes");
}

void TestLocalisation::traductionsDeQt()
{
    QFETCH(QString, langue);
    QFETCH(QString, annuler);
    QFETCH(QString, oui);
    // QPlatformTheme is the context under which Qt translates its standard button texts, so these
    // lookups show which Qt translation is installed.
    const bool installee = InstallerTraductionQt(QLocale(langue));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), annuler);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), oui);
    // Same cleanup as in traductions, done before the final check so a failure there leaves
    // nothing installed.
    for (auto* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    // English is Qt's own language: a file for it may or may not be there.
    QVERIFY(installee || langue.startsWith(u"en"));
}

void TestLocalisation::elementsParLangue_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QChar>("separateur");
    QTest::addColumn<int>("elements");
    // Three languages, the empty one standing for the default French, each giving three rows.
    for (const QString& langue : {QString(), u"en"_qs, u"nl"_qs}) {
        // Row names are byte arrays, and the empty language is labelled "fr".
        const QByteArray nom = langue.isEmpty() ? QByteArray("fr") : langue.toLatin1();
        QTest::newRow(nom + " ordres des dates") << PopFDate(langue) << QChar(u'\r') << 6;
        // The session-opening choice has two items separated by a carriage return.
        QTest::newRow(nom + " ouverture de session") << Pref_PopConnexion(langue) << QChar(u'\r') << 2;
        QTest::newRow(nom + " titres de la liste") << ListBoxEvenmtTitre(langue) << QChar(u'\t') << 3;
    }
}

// A text that lists a menu's items keeps their separator in every language:
// each item can be chosen, none is two glued together.
void TestLocalisation::elementsParLangue()
{
    QFETCH(QString, texte);
    QFETCH(QChar, separateur);
    QFETCH(int, elements);
    // An empty DossierTraductions means the built translations were not found. The en and nl rows
    // would then check the French fallback shown in langueExplicite and pass without reading any
    // translation.
    QVERIFY2(!DossierTraductions().isEmpty(), "the build's translations are missing");
    // A separator missing in a translation shows up as too few items. A line break used in its
    // place shows up as an item containing it.
    const QStringList liste = texte.split(separateur);
    QCOMPARE(liste.size(), elements);
    for (const QString& element : liste)
        QVERIFY2(!element.isEmpty() && !element.contains(u'\n') && !element.contains(u'\r'), qPrintable(texte));
}

void TestLocalisation::textesDeLaFenetre_data()
{
    QTest::addColumn<QString>("langue");
    QTest::addColumn<QString>("dessous"); // "below" in the language: the encoding menu is above the button
    QTest::newRow("fr") << QString() << u"ci-dessous"_qs;
    QTest::newRow("en") << u"en"_qs << u"below"_qs;
    QTest::newRow("nl") << u"nl"_qs << u"hieronder"_qs;
}

// The window's own texts in each language: the tooltips break their lines,
// the export's says where the encoding menu is, the About text's examples
// are in the language, and no mnemonic mark shows in a title.
void TestLocalisation::textesDeLaFenetre()
{
    QFETCH(QString, langue);
    QFETCH(QString, dessous);
    QVERIFY(!DossierTraductions().isEmpty());
    // Tooltips break their lines with a line feed alone; a carriage return in any of them fails.
    for (const QString& bulle : {GrBoxFich_HT(langue), Btn_Export_HT(langue), Btn_EnvEmail_HT(langue)}) {
        QVERIFY2(bulle.contains(u'\n') && !bulle.contains(u'\r'), qPrintable(bulle));
    }
    // The encoding menu sits above the button, so the export tooltip must not say "below" in the
    // row's language.
    QVERIFY2(!Btn_Export_HT(langue).contains(dessous), qPrintable(Btn_Export_HT(langue)));
    const QString infos = Infos_Texte(langue);
    // The example lines of the About text appear in French only; the other languages have their
    // own examples instead.
    for (const QString& exemple : {u"Saint Valentin"_qs, u"Jour de paye"_qs, u"Ça marche"_qs})
        QCOMPARE(infos.contains(exemple), langue.isEmpty());
    // The translation has the same number of line feeds as the French text, which keeps the About
    // text's layout line for line.
    QCOMPARE(infos.count(u'\n'), Infos_Texte().count(u'\n'));
    // Each menu title has exactly one '&'. A title with none, or with "&&", fails.
    for (const QString& menu : {Menu_TitreFichier(langue), Menu_Edit(langue), Menu_Aide(langue)})
        QCOMPARE(menu.count(u'&'), 1);
}

// QTEST_GUILESS_MAIN builds a QCoreApplication, which is the object the translator tests install
// into and search with findChildren.
QTEST_GUILESS_MAIN(TestLocalisation)
#include "tst_localisation.moc"
