<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Localisation</name>
    <message>
        <source>Menu_Aide</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Menu_AideAide</source>
        <translation>Quorisel &amp;Help</translation>
    </message>
    <message>
        <source>Menu_AppleApropos</source>
        <translation>&amp;Over Quorisel</translation>
    </message>
    <message>
        <source>Menu_AppleVMaJ</source>
        <translation>&amp;Controleer op updates…</translation>
    </message>
    <message>
        <source>Menu_Edit</source>
        <translation>&amp;Wijzig</translation>
    </message>
    <message>
        <source>Menu_EditClear</source>
        <translation>&amp;Wis</translation>
    </message>
    <message>
        <source>Menu_EditCopy</source>
        <translation>&amp;Kopieer</translation>
    </message>
    <message>
        <source>Menu_EditCut</source>
        <translation>K&amp;nip</translation>
    </message>
    <message>
        <source>Menu_EditPaste</source>
        <translation>&amp;Plak</translation>
    </message>
    <message>
        <source>Menu_EditSelectAll</source>
        <translation>&amp;Selecteer alles</translation>
    </message>
    <message>
        <source>Menu_FichChoisir</source>
        <translation>&amp;Kies…</translation>
    </message>
    <message>
        <source>Menu_Fichier</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Menu_Preferences</source>
        <translation>&amp;Voorkeuren…</translation>
    </message>
    <message>
        <source>Btn_Annuler</source>
        <translation>Annuleer</translation>
    </message>
    <message>
        <source>Btn_Arreter</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Btn_Cont</source>
        <translation>Ga door</translation>
    </message>
    <message>
        <source>Btn_DejDon</source>
        <translation>Ik heb al gedoneerd!</translation>
    </message>
    <message>
        <source>Btn_EnvEmail_HT</source>
        <translation>Stuur een e-mail (geselecteerde regel)
Ctrl of Alt + klik (of rechtermuisknop) om de persoon in het adresboek te tonen</translation>
    </message>
    <message>
        <source>Btn_Export</source>
        <translation>E&amp;xporteer…</translation>
    </message>
    <message>
        <source>Btn_Export_HT</source>
        <translation>Houd Alt ingedrukt als u op de knop “Exporteer…” klikt om het bestand te openen (in de teksteditor).
Houd Shift ingedrukt als u op de knop “Exporteer…” klikt om de extensie om te wisselen (“.txt” met scheidingsteken “⇥” en “.csv” met scheidingsteken “;”).
De gebruikte codering is die welke hierboven is gekozen.</translation>
    </message>
    <message>
        <source>Btn_FaireDon</source>
        <translation>&amp;Doneer…</translation>
    </message>
    <message>
        <source>Btn_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Btn_Fermer</source>
        <translation>Sluit</translation>
    </message>
    <message>
        <source>Btn_Historic</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>Btn_LireAbout</source>
        <translation>Lees Over</translation>
    </message>
    <message>
        <source>Btn_Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Btn_Quit</source>
        <translation>Stop Quorisel</translation>
    </message>
    <message>
        <source>Btn_Refaire</source>
        <translation>Ververs lijst</translation>
    </message>
    <message>
        <source>Btn_Refresh</source>
        <translation>Ververs</translation>
    </message>
    <message>
        <source>Btn_Retirer</source>
        <translation>Verwijder</translation>
    </message>
    <message>
        <source>Btn_SiteWeb</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>ChBoxDsAdrBook</source>
        <translation>Gebruik het adresboek</translation>
    </message>
    <message>
        <source>ChBoxDsFichText</source>
        <translation>Gebruik het tekstbestand hieronder</translation>
    </message>
    <message>
        <source>GrBoxFich_HT</source>
        <translation>Sleep een tekstbestand hierheen of klik op de knop Kies…
Houd Alt ingedrukt terwijl u op Kies… klikt (of klik met de rechtermuisknop) om het tekstbestand in de teksteditor te bewerken</translation>
    </message>
    <message>
        <source>GrBoxFichier</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>ListBoxEvenmtTitre</source>
        <translation>✓	Termijn	Gebeurtenissen</translation>
    </message>
    <message>
        <source>PopFDate</source>
        <translation>Maand/Dag/Jaar&#xd;Dag/Maand/Jaar&#xd;Jaar/Maand/Dag&#xd;Maand/Jaar/Dag&#xd;Dag/Jaar/Maand&#xd;Jaar/Dag/Maand</translation>
    </message>
    <message>
        <source>Pref_Bissextile</source>
        <translation>29 februari, in gewone jaren:</translation>
    </message>
    <message>
        <source>Pref_Bissextile1</source>
        <translation>1 maart</translation>
    </message>
    <message>
        <source>Pref_Bissextile28</source>
        <translation>28 februari</translation>
    </message>
    <message>
        <source>Pref_ChBoxAutresDates</source>
        <translation>Andere datums van contacten tonen (huwelijk, overlijden…)</translation>
    </message>
    <message>
        <source>Pref_ChBoxAutoUpdt</source>
        <translation>Controleer automatisch op updates</translation>
    </message>
    <message>
        <source>Pref_ChBoxCompagny</source>
        <translation>Toon de bedrijfsnaam</translation>
    </message>
    <message>
        <source>Pref_ChBoxLogItems</source>
        <translation>Open Quorisel bij het inloggen</translation>
    </message>
    <message>
        <source>Pref_ChBoxPasMemeJ</source>
        <translation>Niet opnieuw zoeken bij het starten op dezelfde dag</translation>
    </message>
    <message>
        <source>Pref_ChBoxTelPhone</source>
        <translation>Toon het telefoonnummer</translation>
    </message>
    <message>
        <source>Pref_StTextCarnets</source>
        <translation>Adresboek:</translation>
    </message>
    <message>
        <source>Pref_CarnetFichier</source>
        <translation>vCard-bestand (.vcf)…</translation>
    </message>
    <message>
        <source>Pref_CarnetDossier</source>
        <translation>Map met vCards…</translation>
    </message>
    <message>
        <source>Pref_CarnetSysteme</source>
        <translation>Adresboek van het systeem</translation>
    </message>
    <message>
        <source>Pref_FiltreVcf</source>
        <translation>vCards (*.vcf)</translation>
    </message>
    <message>
        <source>Pref_SelectCarnet</source>
        <translation>Kies een adresboek:</translation>
    </message>
    <message>
        <source>StText_VolSfx</source>
        <translation>Geluidseffecten:</translation>
    </message>
    <message>
        <source>StTextEvDuAu_HT</source>
        <translation>Dubbelklik op een gebeurtenis om haar in de lijst te houden (of druk op de spatiebalk of de pijl naar links)</translation>
    </message>
    <message>
        <source>StTextFontListBox</source>
        <translation>Lijst:</translation>
    </message>
    <message>
        <source>WinPref_Title</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>Txt_AideNonDispo</source>
        <translation>Er is geen help beschikbaar voor ¿%.
Lees “¿%”.
 
Deze versie is gebouwd voor ¿% op ¿%.</translation>
    </message>
    <message>
        <source>Txt_an</source>
        <translation> jaar</translation>
    </message>
    <message>
        <source>Txt_ans</source>
        <translation>jaar</translation>
    </message>
    <message>
        <source>Txt_Attente</source>
        <translation>…</translation>
    </message>
    <message>
        <source>Txt_BonAnniv</source>
        <translation>Gefeliciteerd</translation>
    </message>
    <message>
        <source>Txt_CliquerBtnRafraich</source>
        <translation>Klik op de knop “¿%”.</translation>
    </message>
    <message>
        <source>Txt_DateEnCours</source>
        <translation>U kunt niet stoppen omdat er een bewerking bezig is. Wilt u die afbreken?</translation>
    </message>
    <message>
        <source>Txt_DerLancemt</source>
        <translation>Sinds de vorige start</translation>
    </message>
    <message>
        <source>Txt_DropQueFichTxt</source>
        <translation>U kunt hier maar één tekstbestand neerzetten (.txt).</translation>
    </message>
    <message>
        <source>Txt_ErreurLectFich</source>
        <translation>Er is een fout opgetreden bij het lezen van het bestand.</translation>
    </message>
    <message>
        <source>Txt_EncodageInconnu</source>
        <translation>De coderingsinstelling noemt geen codering: UTF8 wordt gebruikt.</translation>
    </message>
    <message>
        <source>Txt_ErreurPathFich</source>
        <translation>Kan het tekstbestand niet vinden:</translation>
    </message>
    <message>
        <source>Txt_EvnmtDuAu</source>
        <translation> : Gebeurtenissen van ¿% tot ¿%.</translation>
    </message>
    <message>
        <source>Txt_jour</source>
        <translation> dag</translation>
    </message>
    <message>
        <source>Txt_jours</source>
        <translation> dagen</translation>
    </message>
    <message>
        <source>Txt_LoginItemEchec</source>
        <translation>Het openen van Quorisel bij het aanmelden kon niet worden gewijzigd.</translation>
    </message>
    <message>
        <source>Txt_PrefsIllisibles</source>
        <translation>De instellingen konden niet worden gelezen: de standaardinstellingen gelden tot het afsluiten, en dit bestand wordt niet vervangen.</translation>
    </message>
    <message>
        <source>Txt_Process_annule</source>
        <translation>De bewerking is geannuleerd.</translation>
    </message>
    <message>
        <source>Txt_Rempl_Imposs</source>
        <translation>Vervangen is niet mogelijk!</translation>
    </message>
    <message>
        <source>Txt_SelectDossSauv</source>
        <translation>Kies de map om in te bewaren:</translation>
    </message>
    <message>
        <source>Txt_SelectFichier</source>
        <translation>Kies een tekstbestand:</translation>
    </message>
    <message>
        <source>Txt_SelTsGroupAdrBook</source>
        <translation>Kan deze persoon niet tonen: de kaart staat niet in de adresboeken, of er is geen contactenprogramma geïnstalleerd.</translation>
    </message>
    <message>
        <source>Txt_Ver_a_jour</source>
        <translation>Deze versie is actueel.</translation>
    </message>
    <message>
        <source>Txt_Ver_MaJ_impo</source>
        <translation>Kan nu niet op updates controleren; controleer uw internetverbinding of probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Txt_Ver_Nouv</source>
        <translation>Er is een nieuwe update beschikbaar.</translation>
    </message>
    <message>
        <source>Infos_Text_Don</source>
        <translation>Een donatie zou me helpen dit programma verder te ontwikkelen, want dat kost geld. Naast de tijd die ik erin steek, moet ik mijn licenties betalen.&#xd; &#xd;Klik gewoon op de PayPal-knop hieronder, ook als u niet doneert, en dit venster verschijnt niet meer.&#xd; &#xd;Hartelijk dank.</translation>
    </message>
    <message>
        <source>Infos_Texte</source>
        <translation>Quorisel zoekt verjaardagen in het adresboek (“Contacten”) en kan ook een tekstbestand (.txt) analyseren om u te waarschuwen voor de gebeurtenissen die erin staan.
Dubbelklik op een gebeurtenis (of druk op de spatiebalk of de pijl naar links) zodat die in de lijst blijft; dubbelklik opnieuw om haar los te laten. Klik op de knop “@” (of druk op “e” of de pijl naar rechts) om een e-mail te sturen; houd Ctrl of Alt ingedrukt om de persoon in het adresboek te tonen. Houd Alt ingedrukt terwijl u op “Kies…” klikt om het tekstbestand in de teksteditor te bewerken. Een klik met de rechtermuisknop op een regel of op deze knoppen biedt dezelfde opdrachten.
 
Voorbeeld van een tekstbestand om met de teksteditor (of een andere) te maken:
14/2 Valentijnsdag (elk jaar)
25/12/00 Kerstmis (ook elk jaar)
24/05/1970 Ik ben geboren (zou een feestdag moeten zijn ;-) )
30/00 Betaaldag (elke maand)
########## (als een scheidingsteken nodig is)
15/06/2014 DTP-vaccin Brix
30-06-07:Dit werkt ook
 
Deze voorbeelden gebruiken de datumnotatie DD/MM/JJ. U moet de juiste kiezen, en de codering van het bestand (dezelfde als bij het opslaan).
 
 
Verspreiding, commercieel of niet, is niet toegestaan zonder voorafgaande toestemming.
Veel plezier! Marc Arnaud en Hélène Sorel.
Stuur ons gerust uw suggesties en meld ons alles wat niet werkt.
Quorisel maakt de map “fr.Sarnik.Quorisel Datas” aan in uw map met programmagegevens (~/.local/share). De auteurs aanvaarden geen aansprakelijkheid voor enig gebruik van deze software of verlies van gegevens.
 
 
Dank aan iedereen die dit programma heeft getest en vertaald.
Nederlandse vertaling: Joost van Dam.</translation>
    </message>
    <message>
        <source>Pref_StTextConnexion</source>
        <translation>Bij het aanmelden:</translation>
    </message>
    <message>
        <source>Pref_PopConnexion</source>
        <translation>het venster openen&#xd;mij alleen verwittigen</translation>
    </message>
    <message>
        <source>Pref_StTextAvance</source>
        <translation>Mij zoveel dagen vooraf verwittigen (bv. 14, 7, 1, 0):</translation>
    </message>
    <message>
        <source>Pref_ChBoxQuotidien</source>
        <translation>Mij ook elke dag verwittigen om</translation>
    </message>
    <message>
        <source>Pref_QuotidienIndispo_HT</source>
        <translation>Niet beschikbaar: er draait geen systemd-gebruikersbeheer voor uw sessie.</translation>
    </message>
    <message>
        <source>Txt_QuotidienEchec</source>
        <translation>De dagelijkse herinnering kon niet worden ingesteld: ¿%</translation>
    </message>
    <message>
        <source>Txt_FiltreIcs</source>
        <translation>Agenda (*.ics)</translation>
    </message>
    <message>
        <source>Txt_RappelUn</source>
        <translation>1 gebeurtenis: ¿%</translation>
    </message>
    <message>
        <source>Txt_RappelN</source>
        <translation>¿% gebeurtenissen, eerst ¿%</translation>
    </message>
    <message>
        <source>Txt_Aujourdhui</source>
        <translation>Vandaag: ¿%</translation>
    </message>
    <message>
        <source>Txt_Demain</source>
        <translation>Morgen: ¿%</translation>
    </message>
    <message>
        <source>Txt_DansNJours</source>
        <translation>Over ¿% dagen: ¿%</translation>
    </message>
    <message>
        <source>Btn_OuvrirQuorisel</source>
        <translation>Quorisel openen</translation>
    </message>
    <message>
        <source>Btn_Souhaiter</source>
        <translation>Feliciteren</translation>
    </message>
    <message>
        <source>Menu_FichQuitter</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Menu_EditUndo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>Txt_OuvertureImpossible</source>
        <translation>Kan niet openen:</translation>
    </message>
    <message>
        <source>Txt_OuvrirFichierImposs</source>
        <translation>Geen enkel programma van het bureaublad kon dit bestand openen: er is er geen geïnstalleerd voor dit soort bestand, of het bestand is er niet meer.</translation>
    </message>
    <message>
        <source>Txt_OuvrirEmailImposs</source>
        <translation>Geen enkel e-mailprogramma kon het openen: installeer er een, of schrijf naar dit adres vanuit uw gebruikelijke e-maildienst.</translation>
    </message>
    <message>
        <source>Txt_OuvrirPageImposs</source>
        <translation>Geen enkele webbrowser kon deze pagina openen: installeer er een, of kopieer het adres naar uw browser.</translation>
    </message>
    <message>
        <source>Txt_PasDAdresseEmail</source>
        <translation>Deze regel toont geen e-mailadres: om iemand te schrijven, voegt u een adres toe aan diens kaart in het adresboek.</translation>
    </message>
    <message>
        <source>Txt_CarnetsAbsents</source>
        <translation>De verjaardagen van deze adresboeken ontbreken in de lijst: niet gevonden of niet leesbaar.</translation>
    </message>
    <message>
        <source>Pref_FontNom</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>Pref_FontTaille</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Pref_FontHaut</source>
        <translation>Regelhoogte</translation>
    </message>
    <message>
        <source>Pref_FontMarques_HT</source>
        <translation>Het teken voor elke naam zegt hoe het lettertype de lijst uitlijnt:
⌸ cijfers, leestekens en letters even breed (vaste breedte)
⍠ cijfers en leestekens even breed
⌻ cijfers even breed
⍯ cijfers ongelijk breed: de datums staan niet recht onder elkaar</translation>
    </message>
    <message>
        <source>Txt_Errno_EPERM</source>
        <translation>Bewerking niet toegestaan</translation>
    </message>
    <message>
        <source>Txt_Errno_ENOENT</source>
        <translation>Bestand of map bestaat niet</translation>
    </message>
    <message>
        <source>Txt_Errno_EIO</source>
        <translation>Invoer-/uitvoerfout</translation>
    </message>
    <message>
        <source>Txt_Errno_ENXIO</source>
        <translation>Apparaat of adres bestaat niet</translation>
    </message>
    <message>
        <source>Txt_Errno_EACCES</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>Txt_Errno_EBUSY</source>
        <translation>Apparaat of hulpbron bezet</translation>
    </message>
    <message>
        <source>Txt_Errno_EEXIST</source>
        <translation>Het bestand bestaat al</translation>
    </message>
    <message>
        <source>Txt_Errno_ENODEV</source>
        <translation>Apparaat bestaat niet</translation>
    </message>
    <message>
        <source>Txt_Errno_ENOTDIR</source>
        <translation>Een deel van het pad is geen map</translation>
    </message>
    <message>
        <source>Txt_Errno_EISDIR</source>
        <translation>Het is een map</translation>
    </message>
    <message>
        <source>Txt_Errno_EINVAL</source>
        <translation>Ongeldig argument</translation>
    </message>
    <message>
        <source>Txt_Errno_EMFILE</source>
        <translation>Te veel open bestanden</translation>
    </message>
    <message>
        <source>Txt_Errno_EFBIG</source>
        <translation>Bestand te groot</translation>
    </message>
    <message>
        <source>Txt_Errno_ENOSPC</source>
        <translation>Geen ruimte meer op de schijf</translation>
    </message>
    <message>
        <source>Txt_Errno_EROFS</source>
        <translation>Alleen-lezen bestandssysteem</translation>
    </message>
    <message>
        <source>Txt_Errno_EPIPE</source>
        <translation>Gebroken pijp: de lezer is gestopt</translation>
    </message>
    <message>
        <source>Txt_Errno_ENAMETOOLONG</source>
        <translation>Bestandsnaam te lang</translation>
    </message>
    <message>
        <source>Txt_Errno_ELOOP</source>
        <translation>Te veel niveaus van symbolische koppelingen</translation>
    </message>
    <message>
        <source>Txt_Errno_EDQUOT</source>
        <translation>Schijfquotum overschreden</translation>
    </message>
    <message>
        <source>Txt_Errno_ENOMEM</source>
        <translation>Onvoldoende geheugen</translation>
    </message>
    <message>
        <source>Txt_Errno_ESTALE</source>
        <translation>Verouderde bestandsverwijzing</translation>
    </message>
    <message>
        <source>Txt_RaisonPasUnFichier</source>
        <translation>Geen gewoon bestand</translation>
    </message>
    <message>
        <source>Txt_RaisonPasDesReglages</source>
        <translation>Geen instellingenbestand</translation>
    </message>
    <message>
        <source>Txt_RaisonTropGrand</source>
        <translation>Meer dan ¿% MB: te groot voor een instellingenbestand</translation>
    </message>
    <message>
        <source>Txt_RaisonVolumeParti</source>
        <translation>Het volume of de map is verdwenen</translation>
    </message>
    <message>
        <source>Txt_RaisonErreurLecture</source>
        <translation>Leesfout</translation>
    </message>
    <message>
        <source>Cli_OptionInconnue</source>
        <translation>onbekende optie: ¿%</translation>
    </message>
    <message>
        <source>Cli_ValeurManquante</source>
        <translation>ontbrekende waarde na ¿%</translation>
    </message>
    <message>
        <source>Cli_ValeurEnTrop</source>
        <translation>¿% neemt geen waarde</translation>
    </message>
    <message>
        <source>Cli_ArgumentInattendu</source>
        <translation>onverwacht argument: ¿%</translation>
    </message>
    <message>
        <source>Cli_OptionsExclusives</source>
        <translation>¿% en ¿% kunnen niet samen worden gebruikt</translation>
    </message>
    <message>
        <source>Cli_PasUneDate</source>
        <translation>¿%: geen datum JJJJ-MM-DD: ¿%</translation>
    </message>
    <message>
        <source>Cli_PasUnEntier</source>
        <translation>¿%: een geheel getal van ¿% tot ¿% verwacht: ¿%</translation>
    </message>
    <message>
        <source>Cli_ValeurHorsListe</source>
        <translation>¿%: een van ¿% verwacht: ¿%</translation>
    </message>
    <message>
        <source>Cli_EncodageInconnu</source>
        <translation>¿%: geen naam uit het coderingsmenu: ¿%</translation>
    </message>
    <message>
        <source>Cli_ValeurVide</source>
        <translation>¿%: lege waarde</translation>
    </message>
    <message>
        <source>Cli_ReglagesIllisibles</source>
        <translation>kan de instellingen "¿%" niet lezen: ¿%; de standaardinstellingen worden gebruikt</translation>
    </message>
    <message>
        <source>Cli_EncodageRejete</source>
        <translation>geen codering "¿%" voor "Encodage Source" in de instellingen: UTF8 wordt gebruikt</translation>
    </message>
    <message>
        <source>Cli_SansContacts</source>
        <translation>geen contacten uit "¿%": ¿%</translation>
    </message>
    <message>
        <source>Cli_FichierIllisible</source>
        <translation>kan het gebeurtenissenbestand "¿%" niet lezen: ¿%</translation>
    </message>
    <message>
        <source>Cli_SansNotifications</source>
        <translation>geen meldingendienst op de sessiebus: ¿%</translation>
    </message>
    <message>
        <source>Cli_SortieImpossible</source>
        <translation>kan de uitvoer niet schrijven: ¿%</translation>
    </message>
    <message>
        <source>Cli_Usage</source>
        <translation>Gebruik: quorisel-list [opties]</translation>
    </message>
    <message>
        <source>Cli_Description</source>
        <translation>Toont de gebeurtenissen die een zoekopdracht van Quorisel nu zou tonen, in de volgorde van de lijst (oplopende termijn; bij gelijke termijn eerst de bewaarde gebeurtenissen, dan die van het gebeurtenissenbestand, dan de verjaardagen en de andere datums van de contacten, getoond zoals de instellingen vragen), standaard met uw Quorisel-instellingen (venster van dagen, gebeurtenissenbestand met zijn codering en datumvolgorde, adresboek, bewaarde gebeurtenissen gemarkeerd met ✓).
De gegeven opties vervangen die instellingen. Er wordt geen bestand gewijzigd.
Afsluitstatus: 0; 2 na een foute optie of een onleesbaar gebeurtenissenbestand; 1 als de uitvoer niet kan worden geschreven; 3 als --notify geen meldingendienst vindt op de sessiebus.</translation>
    </message>
    <message>
        <source>Cli_TitreOptions</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Cli_OptAide</source>
        <translation>	Deze hulp tonen en stoppen.</translation>
    </message>
    <message>
        <source>Cli_OptVersion</source>
        <translation>	De versie tonen en stoppen.</translation>
    </message>
    <message>
        <source>Cli_OptToday</source>
        <translation>JJJJ-MM-DD	De dag van de zoekopdracht (standaard: vandaag).</translation>
    </message>
    <message>
        <source>Cli_OptPast</source>
        <translation>N	Dagen terug, 0 tot 188.</translation>
    </message>
    <message>
        <source>Cli_OptSince</source>
        <translation>JJJJ-MM-DD	Beginnen na de laatste zoekopdracht, die dag om 12 uur gedaan (in plaats van --past).</translation>
    </message>
    <message>
        <source>Cli_OptAhead</source>
        <translation>N	Dagen vooruit, 0 tot 189 (met --notify: elke dag tot N).</translation>
    </message>
    <message>
        <source>Cli_OptEvents</source>
        <translation>BESTAND	Het tekstbestand met gebeurtenissen (ook doorzocht als de instellingen het tekstbestand uitzetten).</translation>
    </message>
    <message>
        <source>Cli_OptEncoding</source>
        <translation>NAAM	De codering van het gebeurtenissenbestand, zoals het coderingsmenu die noemt: UTF8, MacRoman, ISOLatin1, WindowsLatin1… (hoofdletters of kleine letters).</translation>
    </message>
    <message>
        <source>Cli_OptOrder</source>
        <translation>VOLGORDE	De volgorde van de velden van de datums: mdy, dmy, ymd, myd, dym of ydm.</translation>
    </message>
    <message>
        <source>Cli_OptContacts</source>
        <translation>PAD	De verjaardagen uit dit vCard-bestand of deze map (met de submappen), of uit het adresboek van het bureaublad voor "system" (een bestand of map met die naam is ./system); mag herhaald worden. Vervangt het adresboek van de instellingen.</translation>
    </message>
    <message>
        <source>Cli_OptLeapDay</source>
        <translation>DAG	Waar 29 februari valt in gewone jaren, voor verjaardagen, jubilea en gedateerde regels: feb28 of mar1 (standaard: die van de instellingen, anders feb28).</translation>
    </message>
    <message>
        <source>Cli_OptCompany</source>
        <translation>	Het bedrijf tonen in de verjaardagsregels.</translation>
    </message>
    <message>
        <source>Cli_OptNoPhone</source>
        <translation>	Het telefoonnummer weglaten uit de verjaardagsregels.</translation>
    </message>
    <message>
        <source>Cli_OptNoPrefs</source>
        <translation>	Uw instellingen negeren: alleen de bronnen uit de opties, 7 dagen terug en vooruit, dmy, UTF8, geen bewaarde gebeurtenissen.</translation>
    </message>
    <message>
        <source>Cli_OptNotify</source>
        <translation>	Niets afdrukken: één bureaubladmelding tonen van de gebeurtenissen op elk van de gekozen dagen vooraf (de instelling, standaard vandaag en morgen, of elke dag tot --ahead) en van de mijlpalen (50 jaar, huwelijksjubilea…) op de termijn van de mijlpalen (de instelling, standaard 14 dagen), geen als er niets is; wat vandaag al gemeld is, wordt niet nog eens gemeld.</translation>
    </message>
    <message>
        <source>Cli_OptFormat</source>
        <translation>FORMAT	rows (het label, dan de zeven cellen van elke regel gescheiden door tabs), tsv of csv (de export van de lijst), table (standaard), of ics (een iCalendar-bestand: één gebeurtenis van een hele dag per regel).</translation>
    </message>
    <message>
        <source>Txt_MaJ_Injoignable</source>
        <translation>De site ¿% kon niet worden bereikt: ¿%.</translation>
    </message>
    <message>
        <source>Txt_MaJ_HoteIntrouvable</source>
        <translation>de hostnaam is niet gevonden</translation>
    </message>
    <message>
        <source>Txt_MaJ_ConnexionRefusee</source>
        <translation>de verbinding werd geweigerd</translation>
    </message>
    <message>
        <source>Txt_MaJ_ConnexionFermee</source>
        <translation>de server heeft de verbinding verbroken</translation>
    </message>
    <message>
        <source>Txt_MaJ_Delai</source>
        <translation>de server antwoordde niet op tijd</translation>
    </message>
    <message>
        <source>Txt_MaJ_Tls</source>
        <translation>de beveiligde (TLS-)verbinding is mislukt</translation>
    </message>
    <message>
        <source>Txt_MaJ_Reseau</source>
        <translation>het netwerk is niet beschikbaar</translation>
    </message>
    <message>
        <source>Txt_MaJ_Proxy</source>
        <translation>de proxyserver is mislukt</translation>
    </message>
    <message>
        <source>Txt_MaJ_Redirection</source>
        <translation>het verwijst door naar een onveilig adres of eindeloos</translation>
    </message>
    <message>
        <source>Txt_MaJ_ReponseInvalide</source>
        <translation>het antwoord volgt het protocol niet</translation>
    </message>
    <message>
        <source>Txt_MaJ_StatutHttp</source>
        <translation>De site ¿% antwoordde met HTTP-fout ¿%.</translation>
    </message>
    <message>
        <source>Txt_FiltreTxt</source>
        <translation>Tekst, gescheiden door tabs (*.txt)</translation>
    </message>
    <message>
        <source>Txt_FiltreCsv</source>
        <translation>CSV-spreadsheet, gescheiden door puntkomma's (*.csv)</translation>
    </message>
    <message>
        <source>Txt_RemplacerFichier</source>
        <translation>‘¿%’ bestaat al. Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>Btn_Remplacer</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Txt_EtNAutres</source>
        <translation>… en nog ¿%</translation>
    </message>
    <message>
        <source>Txt_LibelleAutre</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Txt_LibelleDomicile</source>
        <translation>Thuis</translation>
    </message>
    <message>
        <source>Txt_LibelleTravail</source>
        <translation>Werk</translation>
    </message>
    <message>
        <source>Txt_LibelleEcole</source>
        <translation>School</translation>
    </message>
    <message>
        <source>Txt_FichierNonUtf8</source>
        <translation>Het bestand “¿%” bevat bytes die geen UTF-8 zijn: de regels waarin ze staan worden gelezen als Windows-1252 (Latin-1).</translation>
    </message>
    <message>
        <source>Txt_EncodageParMenu</source>
        <translation>Als dit bestand een andere codering heeft, kies die dan in het coderingsmenu van het vak “Bestand”.</translation>
    </message>
    <message>
        <source>Txt_EncodageParOption</source>
        <translation>Als dit bestand een andere codering heeft, geef die dan op met de optie --encoding.</translation>
    </message>
    <message>
        <source>Txt_FichierBinaire</source>
        <translation>Het bestand “¿%” is geen tekstbestand in de codering ¿%: het bestaat vooral uit stuurtekens, zoals een binair bestand. Het wordt niet gelezen.</translation>
    </message>
    <message>
        <source>Txt_RaisonPasDuTexte</source>
        <translation>Geen tekst in zijn codering</translation>
    </message>
    <message>
        <source>Txt_UsageQuorisel</source>
        <translation>Gebruik: quorisel [--notify]

Zonder optie opent het venster met de verjaardagen en gedateerde gebeurtenissen van de komende dagen; draait Quorisel al, dan komt het venster naar voren.

Opties:
  --notify       geen venster: één melding van de gebeurtenissen van vandaag en van de in de Voorkeuren gekozen dagen, daarna stopt het programma. Klikken op de melding opent het venster, dat ook opent als geen dienst de melding kan tonen. De agenda van het bureaublad wordt, als die gekozen is, ook bijgewerkt.
  -h, --help     toont deze hulp en stopt.
  -v, --version  toont de versie en stopt.
</translation>
    </message>
    <message>
        <source>Txt_OptionInconnue</source>
        <translation>onbekende optie ‘¿%’: ‘quorisel --help’ beschrijft de opties.</translation>
    </message>
    <message>
        <source>Txt_SansServiceNotif</source>
        <translation>geen meldingsdienst heeft de herinnering getoond (¿%): in plaats daarvan opent het venster.</translation>
    </message>
    <message>
        <source>Txt_CopieMuette</source>
        <translation>er draait al een andere Quorisel, maar die antwoordt niet (¿%).</translation>
    </message>
    <message>
        <source>Menu_TitreFichier</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Menu_FichEditer</source>
        <translation>&amp;Bewerk het tekstbestand</translation>
    </message>
    <message>
        <source>Menu_FichOuvrirExport</source>
        <translation>&amp;Open de laatste export</translation>
    </message>
    <message>
        <source>Menu_DossierReglages</source>
        <translation>Open de &amp;map met instellingen</translation>
    </message>
    <message>
        <source>Menu_Garder</source>
        <translation>&amp;Houd in de lijst</translation>
    </message>
    <message>
        <source>Menu_EnvoyerEmail</source>
        <translation>Stuur een &amp;e-mail</translation>
    </message>
    <message>
        <source>Menu_AfficherPersonne</source>
        <translation>&amp;Toon de persoon</translation>
    </message>
    <message>
        <source>Acc_Liste</source>
        <translation>Lijst van gebeurtenissen</translation>
    </message>
    <message>
        <source>Acc_CurseurInf</source>
        <translation>Dagen vóór vandaag</translation>
    </message>
    <message>
        <source>Acc_CurseurSup</source>
        <translation>Dagen na vandaag</translation>
    </message>
    <message>
        <source>Acc_Encodage</source>
        <translation>Codering van het tekstbestand</translation>
    </message>
    <message>
        <source>Acc_FormatDate</source>
        <translation>Datumvolgorde van het tekstbestand</translation>
    </message>
    <message>
        <source>Acc_TexteInfos</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Acc_LienWeb</source>
        <translation>Opent deze pagina in de webbrowser</translation>
    </message>
    <message>
        <source>Acc_LienEmail</source>
        <translation>Schrijft een e-mail naar dit adres</translation>
    </message>
    <message>
        <source>Txt_Pourcent</source>
        <translation>¿%%</translation>
    </message>
    <message>
        <source>Txt_PasDAdresseLigneFichier</source>
        <translation>Deze regel komt uit het tekstbestand, niet uit een adresboek: er is geen kaart om een e-mailadres uit te halen.</translation>
    </message>
    <message>
        <source>Txt_ListeVide</source>
        <translation>Geen gebeurtenis in deze periode.</translation>
    </message>
    <message>
        <source>Txt_ListeVideCherche</source>
        <translation>Gezocht in: ¿%</translation>
    </message>
    <message>
        <source>Txt_ListeVideIntrouvable</source>
        <translation>Niet gevonden: ¿%</translation>
    </message>
    <message>
        <source>Txt_ListeVideSansSource</source>
        <translation>Geen enkele bron is aangevinkt: vink “Gebruik het adresboek” aan, of kies een tekstbestand.</translation>
    </message>
    <message>
        <source>Txt_AucunFichierTexte</source>
        <translation>geen tekstbestand gekozen</translation>
    </message>
    <message>
        <source>Cli_OptExclude</source>
        <translation>NAAM|UID	Laat voor deze keer de persoon met deze getoonde naam of UID weg (hoofdletters en accenten genegeerd); herhaal voor meerdere.</translation>
    </message>
    <message>
        <source>Cli_OptIncludeExcluded</source>
        <translation>	Toon ook de personen die in de Voorkeuren of door hun kaart (X-NC-EXCLUDE-FROM-BIRTHDAY-CALENDAR) zijn weggelaten.</translation>
    </message>
    <message>
        <source>Cli_OptGroup</source>
        <translation>GROEP	Alleen de contacten van deze groep (CATEGORIES van hun kaart), hoofdletters en accenten genegeerd; herhaal voor meerdere; vervangt de keuze in de Voorkeuren. De regels van het tekstbestand blijven alle staan.</translation>
    </message>
    <message>
        <source>Menu_NePlusRappeler</source>
        <translation>Herinner me &amp;niet meer aan ¿%</translation>
    </message>
    <message>
        <source>Pref_StTextExclus</source>
        <translation>&amp;Weggelaten personen:</translation>
    </message>
    <message>
        <source>Btn_Ramener</source>
        <translation>&amp;Terugzetten</translation>
    </message>
    <message>
        <source>Pref_ExcluParCarnet</source>
        <translation>¿% — weggelaten door het adresboek</translation>
    </message>
    <message>
        <source>Pref_StTextGroupes</source>
        <translation>Getoonde contacten:</translation>
    </message>
    <message>
        <source>Pref_TousContacts</source>
        <translation>&amp;Alle contacten</translation>
    </message>
    <message>
        <source>Pref_SeulementGroupes</source>
        <translation>Alleen &amp;deze groepen:</translation>
    </message>
    <message>
        <source>Pref_AucunGroupe_HT</source>
        <translation>Bij de laatste zoekopdracht is in de adresboeken geen groep (CATEGORIES) gevonden.</translation>
    </message>
    <message>
        <source>Acc_ListeGroupes</source>
        <translation>Contactgroepen</translation>
    </message>
    <message>
        <source>Menu_NePlusRappelerVoyelle</source>
        <translation>Herinner me &amp;niet meer aan ¿%</translation>
    </message>
    <message>
        <source>Acc_Recherche</source>
        <translation>Zoeken in de lijst</translation>
    </message>
    <message>
        <source>Txt_RechercheIndice</source>
        <translation>Zoeken in de lijst (Ctrl+F; Escape wist)</translation>
    </message>
    <message>
        <source>Txt_RechercheAucune</source>
        <translation>Geen regel gevonden</translation>
    </message>
    <message>
        <source>Txt_RechercheUne</source>
        <translation>1 regel gevonden</translation>
    </message>
    <message>
        <source>Txt_RechercheN</source>
        <translation>¿% regels gevonden</translation>
    </message>
    <message>
        <source>Txt_RechercheVide</source>
        <translation>Geen enkele regel bevat “¿%”. Escape wist de zoekopdracht en toont de hele lijst.</translation>
    </message>
    <message>
        <source>Txt_JalonJours</source>
        <translation>¿% dagen</translation>
    </message>
    <message>
        <source>Pref_ChBoxJalonsJours</source>
        <translation>Ook mijlpalen in dagen markeren (10 000 dagen, daarna elke 1 000 dagen)</translation>
    </message>
    <message>
        <source>Pref_StTextAvanceJalons</source>
        <translation>Waarschuw me voor mijlpalen (18, 50 jaar, huwelijksjubilea…) binnen (dagen):</translation>
    </message>
    <message>
        <source>Cli_OptDayMilestones</source>
        <translation>	Ook de mijlpalen in dagen markeren van verjaardagen met een bekend jaar: 10 000 dagen, daarna elke 1 000 dagen (zoals het vakje in de Voorkeuren).</translation>
    </message>
    <message>
        <source>Txt_BonAnnivMariage</source>
        <translation>Gefeliciteerd met jullie trouwdag</translation>
    </message>
    <message>
        <source>Txt_AvancesInvalides</source>
        <translation>“¿%” is geen aantal dagen van 0 tot ¿%: schrijf bijvoorbeeld “14, 7, 1, 0”.</translation>
    </message>
    <message>
        <source>Txt_AvancesVides</source>
        <translation>Schrijf minstens één aantal dagen, bijvoorbeeld “14, 7, 1, 0”.</translation>
    </message>
    <message>
        <source>Txt_AnnoncesEchec</source>
        <translation>de vandaag getoonde herinneringen konden niet worden bijgehouden (ze kunnen vandaag terugkomen): ¿%</translation>
    </message>
    <message>
        <source>Btn_PlusTard</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Pref_StTextVoeux</source>
        <translation>Felicitatiemail:</translation>
    </message>
    <message>
        <source>Pref_VoeuxAnniversaire</source>
        <translation>🎂 Verjaardag</translation>
    </message>
    <message>
        <source>Pref_VoeuxMariage</source>
        <translation>💍 Trouwdag</translation>
    </message>
    <message>
        <source>Pref_VoeuxSujet</source>
        <translation>Onderwerp:</translation>
    </message>
    <message>
        <source>Pref_VoeuxCorps</source>
        <translation>Bericht:</translation>
    </message>
    <message>
        <source>Pref_VoeuxAide</source>
        <translation>Vervangen door hun waarde: {prénom} (voornaam), {nom} (achternaam), {âge} en {années} (de leeftijd, de huwelijksjaren). Een leeg veld neemt de tekst van het programma.</translation>
    </message>
    <message>
        <source>Txt_BonneFete</source>
        <translation>Fijne naamdag!</translation>
    </message>
    <message>
        <source>Pref_FetesPrenoms</source>
        <translation>Naamdagen:</translation>
    </message>
    <message>
        <source>Pref_FetesAucune</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Pref_FetesFrancaises</source>
        <translation>Frans</translation>
    </message>
    <message>
        <source>Pref_FetesHongroises</source>
        <translation>Hongaars</translation>
    </message>
    <message>
        <source>Pref_FetesAbsentes_HT</source>
        <translation>Tabel niet geïnstalleerd: ze komt met het pakket “¿%”.</translation>
    </message>
    <message>
        <source>Cli_OptNameDays</source>
        <translation>TABEL	De naamdagen van de contacten, gelezen uit de tabel van het systeem: fr (Frans), hu (Hongaars) of none (standaard: die van de instellingen).</translation>
    </message>
    <message>
        <source>Txt_RaisonPasUnCalendrier</source>
        <translation>Het is geen leesbare iCalendar-agenda</translation>
    </message>
    <message>
        <source>Txt_FichierPasUnCalendrier</source>
        <translation>Het bestand “¿%” is geen leesbare iCalendar-agenda. Het wordt niet gelezen.</translation>
    </message>
    <message>
        <source>Pref_ChBoxCalendrierBureau</source>
        <translation>Tonen in de agenda van het bureaublad</translation>
    </message>
    <message>
        <source>Pref_ChBoxCalendrierBureau_HT</source>
        <translation>Een agenda “Quorisel” in GNOME Agenda, Evolution en de klok van GNOME Shell, met de gebeurtenissen van de komende 12 maanden, bijgewerkt na elke zoekopdracht.</translation>
    </message>
    <message>
        <source>Pref_FichierCalendrier</source>
        <translation>Voor een andere agenda (Thunderbird…), abonneer u eenmalig op dit bestand:</translation>
    </message>
    <message>
        <source>Txt_AgendaEchec</source>
        <translation>De agendadienst van het bureaublad (Evolution Data Server) kon niet worden bijgewerkt: ¿%</translation>
    </message>
    <message>
        <source>Txt_AgendaRetraitEchec</source>
        <translation>De agenda “Quorisel” kon niet uit de agendadienst van het bureaublad (Evolution Data Server) worden verwijderd: ¿%</translation>
    </message>
    <message>
        <source>Txt_AgendaSansBus</source>
        <translation>geen D-Bus-sessiebus</translation>
    </message>
    <message>
        <source>Txt_AgendaServiceAbsent</source>
        <translation>de dienst is niet geïnstalleerd (pakket evolution-data-server)</translation>
    </message>
    <message>
        <source>Txt_AgendaModuleAbsent</source>
        <translation>de ondersteuning door Quorisel is niet geïnstalleerd (pakket quorisel-eds)</translation>
    </message>
    <message>
        <source>Txt_AgendaFichierEchec</source>
        <translation>Het agendabestand “¿%” kon niet worden geschreven: ¿%</translation>
    </message>
    <message>
        <source>Txt_EcritureImpossible</source>
        <translation>het kan niet in zijn map worden aangemaakt</translation>
    </message>
    <message>
        <source>Txt_EcritureInterrompue</source>
        <translation>het schrijven brak af (schijf vol?)</translation>
    </message>
</context>
</TS>
