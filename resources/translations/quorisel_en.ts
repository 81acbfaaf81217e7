<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
        <translation>&amp;About Quorisel</translation>
    </message>
    <message>
        <source>Menu_AppleVMaJ</source>
        <translation>Check for &amp;Updates…</translation>
    </message>
    <message>
        <source>Menu_Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Menu_EditClear</source>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <source>Menu_EditCopy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Menu_EditCut</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>Menu_EditPaste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Menu_EditSelectAll</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>Menu_FichChoisir</source>
        <translation>&amp;Choose…</translation>
    </message>
    <message>
        <source>Menu_Fichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Menu_Preferences</source>
        <translation>Pr&amp;eferences…</translation>
    </message>
    <message>
        <source>Btn_Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Btn_Arreter</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Btn_Cont</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Btn_DejDon</source>
        <translation>I have already donated!</translation>
    </message>
    <message>
        <source>Btn_EnvEmail_HT</source>
        <translation>Send an e-mail (selected row)
Ctrl or Alt + click (or right-click) to show the person in the address book</translation>
    </message>
    <message>
        <source>Btn_Export</source>
        <translation>E&amp;xport…</translation>
    </message>
    <message>
        <source>Btn_Export_HT</source>
        <translation>Hold Alt when you click the “Export…” button to open the file (in the text editor).
Hold Shift when you click the “Export…” button to swap the extension (“.txt” with separator “⇥” and “.csv” with separator “;”).
The encoding used is the one selected above.</translation>
    </message>
    <message>
        <source>Btn_FaireDon</source>
        <translation>&amp;Donate…</translation>
    </message>
    <message>
        <source>Btn_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Btn_Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Btn_Historic</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Btn_LireAbout</source>
        <translation>Read About</translation>
    </message>
    <message>
        <source>Btn_Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Btn_Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Btn_Refaire</source>
        <translation>Refresh list</translation>
    </message>
    <message>
        <source>Btn_Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Btn_Retirer</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Btn_SiteWeb</source>
        <translation>Web Site</translation>
    </message>
    <message>
        <source>ChBoxDsAdrBook</source>
        <translation>Use the address book</translation>
    </message>
    <message>
        <source>ChBoxDsFichText</source>
        <translation>Use the text file below</translation>
    </message>
    <message>
        <source>GrBoxFich_HT</source>
        <translation>Drag and drop a text file here or click the Choose… button
Hold Alt while clicking the Choose… button (or right-click it) to edit the text file in the text editor</translation>
    </message>
    <message>
        <source>GrBoxFichier</source>
        <translation>File</translation>
    </message>
    <message>
        <source>ListBoxEvenmtTitre</source>
        <translation>✓	Delay	Events</translation>
    </message>
    <message>
        <source>PopFDate</source>
        <translation>Month/Day/Year&#xd;Day/Month/Year&#xd;Year/Month/Day&#xd;Month/Year/Day&#xd;Day/Year/Month&#xd;Year/Day/Month</translation>
    </message>
    <message>
        <source>Pref_Bissextile</source>
        <translation>On 29 February, in common years:</translation>
    </message>
    <message>
        <source>Pref_Bissextile1</source>
        <translation>1 March</translation>
    </message>
    <message>
        <source>Pref_Bissextile28</source>
        <translation>28 February</translation>
    </message>
    <message>
        <source>Pref_ChBoxAutresDates</source>
        <translation>Show the contacts' other dates (wedding, death…)</translation>
    </message>
    <message>
        <source>Pref_ChBoxAutoUpdt</source>
        <translation>Check for updates automatically</translation>
    </message>
    <message>
        <source>Pref_ChBoxCompagny</source>
        <translation>Show the company name</translation>
    </message>
    <message>
        <source>Pref_ChBoxLogItems</source>
        <translation>Open Quorisel at login</translation>
    </message>
    <message>
        <source>Pref_ChBoxPasMemeJ</source>
        <translation>Do not search again at launch on the same day</translation>
    </message>
    <message>
        <source>Pref_ChBoxTelPhone</source>
        <translation>Show the telephone number</translation>
    </message>
    <message>
        <source>Pref_StTextCarnets</source>
        <translation>Address book:</translation>
    </message>
    <message>
        <source>Pref_CarnetFichier</source>
        <translation>vCard file (.vcf)…</translation>
    </message>
    <message>
        <source>Pref_CarnetDossier</source>
        <translation>Folder of vCards…</translation>
    </message>
    <message>
        <source>Pref_CarnetSysteme</source>
        <translation>System address book</translation>
    </message>
    <message>
        <source>Pref_FiltreVcf</source>
        <translation>vCards (*.vcf)</translation>
    </message>
    <message>
        <source>Pref_SelectCarnet</source>
        <translation>Select an address book:</translation>
    </message>
    <message>
        <source>StText_VolSfx</source>
        <translation>Sound effects:</translation>
    </message>
    <message>
        <source>StTextEvDuAu_HT</source>
        <translation>Double-click an event to keep it in the list (or press the space bar or the left arrow)</translation>
    </message>
    <message>
        <source>StTextFontListBox</source>
        <translation>List:</translation>
    </message>
    <message>
        <source>WinPref_Title</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Txt_AideNonDispo</source>
        <translation>Help is not available for ¿%.
Please read “¿%”.
 
This version was built for ¿% on ¿%.</translation>
    </message>
    <message>
        <source>Txt_an</source>
        <translation> year</translation>
    </message>
    <message>
        <source>Txt_ans</source>
        <translation>years</translation>
    </message>
    <message>
        <source>Txt_Attente</source>
        <translation>…</translation>
    </message>
    <message>
        <source>Txt_BonAnniv</source>
        <translation>Happy Birthday</translation>
    </message>
    <message>
        <source>Txt_CliquerBtnRafraich</source>
        <translation>Click the “¿%” button.</translation>
    </message>
    <message>
        <source>Txt_DateEnCours</source>
        <translation>You cannot quit because an operation is in progress. Do you want to stop it?</translation>
    </message>
    <message>
        <source>Txt_DerLancemt</source>
        <translation>Since the last launch</translation>
    </message>
    <message>
        <source>Txt_DropQueFichTxt</source>
        <translation>You can only drop a single text file here (.txt).</translation>
    </message>
    <message>
        <source>Txt_ErreurLectFich</source>
        <translation>An error occurred while reading the file.</translation>
    </message>
    <message>
        <source>Txt_EncodageInconnu</source>
        <translation>The encoding setting names no encoding: UTF8 is used.</translation>
    </message>
    <message>
        <source>Txt_ErreurPathFich</source>
        <translation>Cannot find the text file:</translation>
    </message>
    <message>
        <source>Txt_EvnmtDuAu</source>
        <translation> : Events from ¿% to ¿%.</translation>
    </message>
    <message>
        <source>Txt_jour</source>
        <translation> day</translation>
    </message>
    <message>
        <source>Txt_jours</source>
        <translation> days</translation>
    </message>
    <message>
        <source>Txt_LoginItemEchec</source>
        <translation>Opening Quorisel at login could not be changed.</translation>
    </message>
    <message>
        <source>Txt_PrefsIllisibles</source>
        <translation>The settings could not be read: the defaults are used until you quit, and this file will not be replaced.</translation>
    </message>
    <message>
        <source>Txt_Process_annule</source>
        <translation>The operation was cancelled.</translation>
    </message>
    <message>
        <source>Txt_Rempl_Imposs</source>
        <translation>Cannot replace the file!</translation>
    </message>
    <message>
        <source>Txt_SelectDossSauv</source>
        <translation>Select the folder to save in:</translation>
    </message>
    <message>
        <source>Txt_SelectFichier</source>
        <translation>Select a text file:</translation>
    </message>
    <message>
        <source>Txt_SelTsGroupAdrBook</source>
        <translation>Cannot show this person: the card is not in the address books, or no contacts application is installed.</translation>
    </message>
    <message>
        <source>Txt_Ver_a_jour</source>
        <translation>This version is up to date.</translation>
    </message>
    <message>
        <source>Txt_Ver_MaJ_impo</source>
        <translation>Cannot check for updates right now; please check your internet connection or try again later.</translation>
    </message>
    <message>
        <source>Txt_Ver_Nouv</source>
        <translation>A new update is available.</translation>
    </message>
    <message>
        <source>Infos_Text_Don</source>
        <translation>A donation would help me keep developing this program, because it has a cost. Besides the time spent, I have to pay for my licences.&#xd; &#xd;Just click the PayPal button below, even if you do not donate, and this window will not appear again.&#xd; &#xd;Thank you very much.</translation>
    </message>
    <message>
        <source>Infos_Texte</source>
        <translation>Quorisel looks for birthdays in the address book (“Contacts”) and can also analyse a text file (.txt) to warn you of the events noted in it.
Double-click an event (or press the space bar or the left arrow) so that it stays in the list; double-click it again to release it. Click the “@” button (or press “e” or the right arrow) to send an e-mail; hold Ctrl or Alt to show the person in the address book instead. Hold Alt while clicking “Choose…” to edit the text file in the text editor. A right-click on a row or on these buttons offers the same commands.
 
Example of a text file to write with the text editor (or another one):
14/2 Valentine's Day (every year)
25/12/00 Christmas (every year too)
24/05/1970 I was born (should be a public holiday ;-) )
30/00 Payday (every month)
########## (if a separator is needed)
15/06/2014 DTP vaccine Brix
30-06-07:This works too
 
These examples use the DD/MM/YY date format. You must select the right one, and the file's encoding (the one it was saved with).
 
 
No distribution, commercial or not, is allowed without prior permission.
Enjoy! Marc Arnaud and Hélène Sorel.
Please send us your suggestions and tell us about anything that does not work.
Quorisel creates the folder “fr.Sarnik.Quorisel Datas” in your application data folder (~/.local/share). The authors accept no liability for any use of this software or any loss of data.
 
 
Thanks to everyone who tested and translated this program.
Dutch localisation: Joost van Dam.</translation>
    </message>
    <message>
        <source>Pref_StTextConnexion</source>
        <translation>At login:</translation>
    </message>
    <message>
        <source>Pref_PopConnexion</source>
        <translation>open the window&#xd;only notify me</translation>
    </message>
    <message>
        <source>Pref_StTextAvance</source>
        <translation>Notify me this many days before (e.g. 14, 7, 1, 0):</translation>
    </message>
    <message>
        <source>Pref_ChBoxQuotidien</source>
        <translation>Also notify me every day at</translation>
    </message>
    <message>
        <source>Pref_QuotidienIndispo_HT</source>
        <translation>Unavailable: no systemd user manager runs for your session.</translation>
    </message>
    <message>
        <source>Txt_QuotidienEchec</source>
        <translation>The daily reminder could not be set: ¿%</translation>
    </message>
    <message>
        <source>Txt_FiltreIcs</source>
        <translation>Calendar (*.ics)</translation>
    </message>
    <message>
        <source>Txt_RappelUn</source>
        <translation>1 event: ¿%</translation>
    </message>
    <message>
        <source>Txt_RappelN</source>
        <translation>¿% events, first ¿%</translation>
    </message>
    <message>
        <source>Txt_Aujourdhui</source>
        <translation>Today: ¿%</translation>
    </message>
    <message>
        <source>Txt_Demain</source>
        <translation>Tomorrow: ¿%</translation>
    </message>
    <message>
        <source>Txt_DansNJours</source>
        <translation>In ¿% days: ¿%</translation>
    </message>
    <message>
        <source>Btn_OuvrirQuorisel</source>
        <translation>Open Quorisel</translation>
    </message>
    <message>
        <source>Btn_Souhaiter</source>
        <translation>Send wishes</translation>
    </message>
    <message>
        <source>Menu_FichQuitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Menu_EditUndo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Txt_OuvertureImpossible</source>
        <translation>Could not open:</translation>
    </message>
    <message>
        <source>Txt_OuvrirFichierImposs</source>
        <translation>No program of the desktop could open this file: none is installed for this kind of file, or the file is gone.</translation>
    </message>
    <message>
        <source>Txt_OuvrirEmailImposs</source>
        <translation>No e-mail program could open it: install one, or write to this address from your usual mail service.</translation>
    </message>
    <message>
        <source>Txt_OuvrirPageImposs</source>
        <translation>No web browser could open this page: install one, or copy the address into your browser.</translation>
    </message>
    <message>
        <source>Txt_PasDAdresseEmail</source>
        <translation>This row shows no e-mail address: to write to a person, add an address to their card in the address book.</translation>
    </message>
    <message>
        <source>Txt_CarnetsAbsents</source>
        <translation>The birthdays of these address books are missing from the list: not found or not readable.</translation>
    </message>
    <message>
        <source>Pref_FontNom</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Pref_FontTaille</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Pref_FontHaut</source>
        <translation>Row height</translation>
    </message>
    <message>
        <source>Pref_FontMarques_HT</source>
        <translation>The mark before each name tells how the font lines the list up:
⌸ digits, punctuation and letters all the same width (fixed width)
⍠ digits and punctuation the same width
⌻ digits the same width
⍯ digits of unequal widths: the dates will not line up</translation>
    </message>
    <message>
        <source>Txt_Errno_EPERM</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>Txt_Errno_ENOENT</source>
        <translation>No such file or folder</translation>
    </message>
    <message>
        <source>Txt_Errno_EIO</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Txt_Errno_ENXIO</source>
        <translation>No such device or address</translation>
    </message>
    <message>
        <source>Txt_Errno_EACCES</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Txt_Errno_EBUSY</source>
        <translation>Device or resource busy</translation>
    </message>
    <message>
        <source>Txt_Errno_EEXIST</source>
        <translation>The file already exists</translation>
    </message>
    <message>
        <source>Txt_Errno_ENODEV</source>
        <translation>No such device</translation>
    </message>
    <message>
        <source>Txt_Errno_ENOTDIR</source>
        <translation>A part of the path is not a folder</translation>
    </message>
    <message>
        <source>Txt_Errno_EISDIR</source>
        <translation>It is a folder</translation>
    </message>
    <message>
        <source>Txt_Errno_EINVAL</source>
        <translation>Invalid argument</translation>
    </message>
    <message>
        <source>Txt_Errno_EMFILE</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Txt_Errno_EFBIG</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Txt_Errno_ENOSPC</source>
        <translation>No space left on the disk</translation>
    </message>
    <message>
        <source>Txt_Errno_EROFS</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>Txt_Errno_EPIPE</source>
        <translation>Broken pipe: the reader has stopped</translation>
    </message>
    <message>
        <source>Txt_Errno_ENAMETOOLONG</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>Txt_Errno_ELOOP</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>Txt_Errno_EDQUOT</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>Txt_Errno_ENOMEM</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>Txt_Errno_ESTALE</source>
        <translation>Stale file handle</translation>
    </message>
    <message>
        <source>Txt_RaisonPasUnFichier</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>Txt_RaisonPasDesReglages</source>
        <translation>Not a settings file</translation>
    </message>
    <message>
        <source>Txt_RaisonTropGrand</source>
        <translation>Over ¿% MB: too large for a settings file</translation>
    </message>
    <message>
        <source>Txt_RaisonVolumeParti</source>
        <translation>Its volume or folder is gone</translation>
    </message>
    <message>
        <source>Txt_RaisonErreurLecture</source>
        <translation>Read error</translation>
    </message>
    <message>
        <source>Cli_OptionInconnue</source>
        <translation>unknown option: ¿%</translation>
    </message>
    <message>
        <source>Cli_ValeurManquante</source>
        <translation>missing value after ¿%</translation>
    </message>
    <message>
        <source>Cli_ValeurEnTrop</source>
        <translation>¿% takes no value</translation>
    </message>
    <message>
        <source>Cli_ArgumentInattendu</source>
        <translation>unexpected argument: ¿%</translation>
    </message>
    <message>
        <source>Cli_OptionsExclusives</source>
        <translation>¿% and ¿% cannot be used together</translation>
    </message>
    <message>
        <source>Cli_PasUneDate</source>
        <translation>¿%: not a date YYYY-MM-DD: ¿%</translation>
    </message>
    <message>
        <source>Cli_PasUnEntier</source>
        <translation>¿%: expected a whole number from ¿% to ¿%: ¿%</translation>
    </message>
    <message>
        <source>Cli_ValeurHorsListe</source>
        <translation>¿%: expected one of ¿%: ¿%</translation>
    </message>
    <message>
        <source>Cli_EncodageInconnu</source>
        <translation>¿%: not a name of the encodings menu: ¿%</translation>
    </message>
    <message>
        <source>Cli_ValeurVide</source>
        <translation>¿%: empty value</translation>
    </message>
    <message>
        <source>Cli_ReglagesIllisibles</source>
        <translation>cannot read the settings "¿%": ¿%; the defaults are used</translation>
    </message>
    <message>
        <source>Cli_EncodageRejete</source>
        <translation>no encoding "¿%" in the settings' "Encodage Source": UTF8 is used</translation>
    </message>
    <message>
        <source>Cli_SansContacts</source>
        <translation>no contacts from "¿%": ¿%</translation>
    </message>
    <message>
        <source>Cli_FichierIllisible</source>
        <translation>cannot read the event file "¿%": ¿%</translation>
    </message>
    <message>
        <source>Cli_SansNotifications</source>
        <translation>no notification service on the session bus: ¿%</translation>
    </message>
    <message>
        <source>Cli_SortieImpossible</source>
        <translation>cannot write the output: ¿%</translation>
    </message>
    <message>
        <source>Cli_Usage</source>
        <translation>Usage: quorisel-list [options]</translation>
    </message>
    <message>
        <source>Cli_Description</source>
        <translation>Lists the events a Quorisel search would show now, in the list's order (delay ascending; on ties, kept events, then the event file's, then birthdays and the contacts' other dates, shown as the settings ask), by default with your Quorisel settings (window of days, event file with its encoding and date order, address book, kept events marked ✓).
The options given replace those settings. Changes no file.
Exit status: 0; 2 after a bad option or an event file that cannot be read; 1 when the output cannot be written; 3 when --notify finds no notification service on the session bus.</translation>
    </message>
    <message>
        <source>Cli_TitreOptions</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Cli_OptAide</source>
        <translation>	Print this help and exit.</translation>
    </message>
    <message>
        <source>Cli_OptVersion</source>
        <translation>	Print the version and exit.</translation>
    </message>
    <message>
        <source>Cli_OptToday</source>
        <translation>YYYY-MM-DD	The day of the search (default: today).</translation>
    </message>
    <message>
        <source>Cli_OptPast</source>
        <translation>N	Days back, 0 to 188.</translation>
    </message>
    <message>
        <source>Cli_OptSince</source>
        <translation>YYYY-MM-DD	Start after the last search, made that day at noon (instead of --past).</translation>
    </message>
    <message>
        <source>Cli_OptAhead</source>
        <translation>N	Days ahead, 0 to 189 (with --notify: every day up to N).</translation>
    </message>
    <message>
        <source>Cli_OptEvents</source>
        <translation>FILE	The event text file (searched even when the settings leave the text file out).</translation>
    </message>
    <message>
        <source>Cli_OptEncoding</source>
        <translation>NAME	The event file's encoding, as the encoding menu names it: UTF8, MacRoman, ISOLatin1, WindowsLatin1… (letter case ignored).</translation>
    </message>
    <message>
        <source>Cli_OptOrder</source>
        <translation>ORDER	Order of the dates' fields: mdy, dmy, ymd, myd, dym or ydm.</translation>
    </message>
    <message>
        <source>Cli_OptContacts</source>
        <translation>PATH	Birthdays from this vCard file or folder (read with its sub-folders), or from the desktop's address book for "system" (a file or folder of that name is ./system); may be repeated. Replaces the address book of the settings.</translation>
    </message>
    <message>
        <source>Cli_OptLeapDay</source>
        <translation>DAY	Where 29 February falls in common years, for birthdays, anniversaries and dated lines alike: feb28 or mar1 (default: the settings', else feb28).</translation>
    </message>
    <message>
        <source>Cli_OptCompany</source>
        <translation>	Show the company in birthday rows.</translation>
    </message>
    <message>
        <source>Cli_OptNoPhone</source>
        <translation>	Leave the telephone number out of birthday rows.</translation>
    </message>
    <message>
        <source>Cli_OptNoPrefs</source>
        <translation>	Ignore your settings: only the sources given by options, 7 days back and ahead, dmy, UTF8, no kept events.</translation>
    </message>
    <message>
        <source>Cli_OptNotify</source>
        <translation>	Print nothing: show one desktop notification of the events due on each of the chosen leads (the setting, today and tomorrow by default, or every day up to --ahead) and of the milestones (50 years, wedding anniversaries…) on the milestones' lead (the setting, 14 days by default), none when nothing is due; an event already announced today is not announced twice.</translation>
    </message>
    <message>
        <source>Cli_OptFormat</source>
        <translation>FORMAT	rows (the label, then each row's seven cells joined by tabs), tsv or csv (the list export), table (default), or ics (an iCalendar file: one all-day event per row).</translation>
    </message>
    <message>
        <source>Txt_MaJ_Injoignable</source>
        <translation>The site ¿% could not be reached: ¿%.</translation>
    </message>
    <message>
        <source>Txt_MaJ_HoteIntrouvable</source>
        <translation>its host name was not found</translation>
    </message>
    <message>
        <source>Txt_MaJ_ConnexionRefusee</source>
        <translation>the connection was refused</translation>
    </message>
    <message>
        <source>Txt_MaJ_ConnexionFermee</source>
        <translation>the server closed the connection</translation>
    </message>
    <message>
        <source>Txt_MaJ_Delai</source>
        <translation>the server did not answer in time</translation>
    </message>
    <message>
        <source>Txt_MaJ_Tls</source>
        <translation>the secure (TLS) connection failed</translation>
    </message>
    <message>
        <source>Txt_MaJ_Reseau</source>
        <translation>the network is unavailable</translation>
    </message>
    <message>
        <source>Txt_MaJ_Proxy</source>
        <translation>the proxy server failed</translation>
    </message>
    <message>
        <source>Txt_MaJ_Redirection</source>
        <translation>it redirects to an unsafe address or endlessly</translation>
    </message>
    <message>
        <source>Txt_MaJ_ReponseInvalide</source>
        <translation>its answer does not follow the protocol</translation>
    </message>
    <message>
        <source>Txt_MaJ_StatutHttp</source>
        <translation>The site ¿% answered with HTTP error ¿%.</translation>
    </message>
    <message>
        <source>Txt_FiltreTxt</source>
        <translation>Text, tab-separated (*.txt)</translation>
    </message>
    <message>
        <source>Txt_FiltreCsv</source>
        <translation>CSV spreadsheet, semicolon-separated (*.csv)</translation>
    </message>
    <message>
        <source>Txt_RemplacerFichier</source>
        <translation>“¿%” already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Btn_Remplacer</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Txt_EtNAutres</source>
        <translation>… and ¿% more</translation>
    </message>
    <message>
        <source>Txt_LibelleAutre</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Txt_LibelleDomicile</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Txt_LibelleTravail</source>
        <translation>Work</translation>
    </message>
    <message>
        <source>Txt_LibelleEcole</source>
        <translation>School</translation>
    </message>
    <message>
        <source>Txt_FichierNonUtf8</source>
        <translation>The file “¿%” holds bytes that are not UTF-8: its lines that have some are read as Windows-1252 (Latin-1).</translation>
    </message>
    <message>
        <source>Txt_EncodageParMenu</source>
        <translation>If this file is in another encoding, choose it in the encodings menu of the “File” box.</translation>
    </message>
    <message>
        <source>Txt_EncodageParOption</source>
        <translation>If this file is in another encoding, give it with the --encoding option.</translation>
    </message>
    <message>
        <source>Txt_FichierBinaire</source>
        <translation>The file “¿%” is not a text file in the encoding ¿%: it is made mostly of control characters, like a binary file. It is not read.</translation>
    </message>
    <message>
        <source>Txt_RaisonPasDuTexte</source>
        <translation>Not text in its encoding</translation>
    </message>
    <message>
        <source>Txt_UsageQuorisel</source>
        <translation>Usage: quorisel [--notify]

Without an option, opens the window of the birthdays and dated events of the coming days; when Quorisel already runs, its window comes forward.

Options:
  --notify       no window: one notification of the events due today and within the days chosen in the Preferences, then the end. Clicking the notification opens the window, which also opens when no service can show the notification. The desktop’s calendar, when chosen, is brought up to date too.
  -h, --help     prints this help and exits.
  -v, --version  prints the version and exits.
</translation>
    </message>
    <message>
        <source>Txt_OptionInconnue</source>
        <translation>unknown option “¿%”: “quorisel --help” describes the options.</translation>
    </message>
    <message>
        <source>Txt_SansServiceNotif</source>
        <translation>no notification service showed the reminder (¿%): the window opens instead.</translation>
    </message>
    <message>
        <source>Txt_CopieMuette</source>
        <translation>another Quorisel runs but does not answer (¿%).</translation>
    </message>
    <message>
        <source>Menu_TitreFichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Menu_FichEditer</source>
        <translation>&amp;Edit the text file</translation>
    </message>
    <message>
        <source>Menu_FichOuvrirExport</source>
        <translation>&amp;Open the last export</translation>
    </message>
    <message>
        <source>Menu_DossierReglages</source>
        <translation>Open the settings &amp;folder</translation>
    </message>
    <message>
        <source>Menu_Garder</source>
        <translation>&amp;Keep in the list</translation>
    </message>
    <message>
        <source>Menu_EnvoyerEmail</source>
        <translation>Send an &amp;e-mail</translation>
    </message>
    <message>
        <source>Menu_AfficherPersonne</source>
        <translation>&amp;Show the person</translation>
    </message>
    <message>
        <source>Acc_Liste</source>
        <translation>List of events</translation>
    </message>
    <message>
        <source>Acc_CurseurInf</source>
        <translation>Days before today</translation>
    </message>
    <message>
        <source>Acc_CurseurSup</source>
        <translation>Days after today</translation>
    </message>
    <message>
        <source>Acc_Encodage</source>
        <translation>Encoding of the text file</translation>
    </message>
    <message>
        <source>Acc_FormatDate</source>
        <translation>Date order of the text file</translation>
    </message>
    <message>
        <source>Acc_TexteInfos</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Acc_LienWeb</source>
        <translation>Opens this page in the web browser</translation>
    </message>
    <message>
        <source>Acc_LienEmail</source>
        <translation>Writes an e-mail to this address</translation>
    </message>
    <message>
        <source>Txt_Pourcent</source>
        <translation>¿%%</translation>
    </message>
    <message>
        <source>Txt_PasDAdresseLigneFichier</source>
        <translation>This row comes from the text file, not from an address book: it has no card to take an e-mail address from.</translation>
    </message>
    <message>
        <source>Txt_ListeVide</source>
        <translation>No event in this period.</translation>
    </message>
    <message>
        <source>Txt_ListeVideCherche</source>
        <translation>Searched: ¿%</translation>
    </message>
    <message>
        <source>Txt_ListeVideIntrouvable</source>
        <translation>Not found: ¿%</translation>
    </message>
    <message>
        <source>Txt_ListeVideSansSource</source>
        <translation>No source is ticked: tick “Use the address book”, or choose a text file.</translation>
    </message>
    <message>
        <source>Txt_AucunFichierTexte</source>
        <translation>no text file chosen</translation>
    </message>
    <message>
        <source>Cli_OptExclude</source>
        <translation>NAME|UID	Leave out, for this run, the person with this displayed name or UID (letter case and accents ignored); repeat for several.</translation>
    </message>
    <message>
        <source>Cli_OptIncludeExcluded</source>
        <translation>	Also show the people left out in the Preferences or by their card (X-NC-EXCLUDE-FROM-BIRTHDAY-CALENDAR).</translation>
    </message>
    <message>
        <source>Cli_OptGroup</source>
        <translation>GROUP	Only the contacts of this group (their card's CATEGORIES), letter case and accents ignored; repeat for several; replaces the choice of the Preferences. The event file's lines all stay.</translation>
    </message>
    <message>
        <source>Menu_NePlusRappeler</source>
        <translation>&amp;No longer remind me of ¿%</translation>
    </message>
    <message>
        <source>Pref_StTextExclus</source>
        <translation>P&amp;eople left out:</translation>
    </message>
    <message>
        <source>Btn_Ramener</source>
        <translation>&amp;Bring back</translation>
    </message>
    <message>
        <source>Pref_ExcluParCarnet</source>
        <translation>¿% — left out by its address book</translation>
    </message>
    <message>
        <source>Pref_StTextGroupes</source>
        <translation>Contacts listed:</translation>
    </message>
    <message>
        <source>Pref_TousContacts</source>
        <translation>&amp;All contacts</translation>
    </message>
    <message>
        <source>Pref_SeulementGroupes</source>
        <translation>&amp;Only these groups:</translation>
    </message>
    <message>
        <source>Pref_AucunGroupe_HT</source>
        <translation>No group (CATEGORIES) was found in the address books at the last search.</translation>
    </message>
    <message>
        <source>Acc_ListeGroupes</source>
        <translation>Contact groups</translation>
    </message>
    <message>
        <source>Menu_NePlusRappelerVoyelle</source>
        <translation>&amp;No longer remind me of ¿%</translation>
    </message>
    <message>
        <source>Acc_Recherche</source>
        <translation>Search the list</translation>
    </message>
    <message>
        <source>Txt_RechercheIndice</source>
        <translation>Search the list (Ctrl+F; Escape clears)</translation>
    </message>
    <message>
        <source>Txt_RechercheAucune</source>
        <translation>No row found</translation>
    </message>
    <message>
        <source>Txt_RechercheUne</source>
        <translation>1 row found</translation>
    </message>
    <message>
        <source>Txt_RechercheN</source>
        <translation>¿% rows found</translation>
    </message>
    <message>
        <source>Txt_RechercheVide</source>
        <translation>No row contains “¿%”. Escape clears the search and shows the whole list.</translation>
    </message>
    <message>
        <source>Txt_JalonJours</source>
        <translation>¿% days</translation>
    </message>
    <message>
        <source>Pref_ChBoxJalonsJours</source>
        <translation>Also mark day-count milestones (10 000 days, then every 1 000 days)</translation>
    </message>
    <message>
        <source>Pref_StTextAvanceJalons</source>
        <translation>Notify me of milestones (18, 50 years, wedding anniversaries…) coming within (days):</translation>
    </message>
    <message>
        <source>Cli_OptDayMilestones</source>
        <translation>	Also mark the day-count milestones of the birthdays whose year is known: 10 000 days, then every 1 000 days (as the Preferences box does).</translation>
    </message>
    <message>
        <source>Txt_BonAnnivMariage</source>
        <translation>Happy wedding anniversary</translation>
    </message>
    <message>
        <source>Txt_AvancesInvalides</source>
        <translation>“¿%” is not a number of days from 0 to ¿%: write for example “14, 7, 1, 0”.</translation>
    </message>
    <message>
        <source>Txt_AvancesVides</source>
        <translation>Write at least one number of days, for example “14, 7, 1, 0”.</translation>
    </message>
    <message>
        <source>Txt_AnnoncesEchec</source>
        <translation>the reminders shown today could not be noted (they may come again today): ¿%</translation>
    </message>
    <message>
        <source>Btn_PlusTard</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Pref_StTextVoeux</source>
        <translation>E-mail of wishes:</translation>
    </message>
    <message>
        <source>Pref_VoeuxAnniversaire</source>
        <translation>🎂 Birthday</translation>
    </message>
    <message>
        <source>Pref_VoeuxMariage</source>
        <translation>💍 Wedding anniversary</translation>
    </message>
    <message>
        <source>Pref_VoeuxSujet</source>
        <translation>Subject:</translation>
    </message>
    <message>
        <source>Pref_VoeuxCorps</source>
        <translation>Message:</translation>
    </message>
    <message>
        <source>Pref_VoeuxAide</source>
        <translation>Replaced by their value: {prénom} (first name), {nom} (last name), {âge} and {années} (the age, the years of marriage). An empty field takes the program’s own text.</translation>
    </message>
    <message>
        <source>Txt_BonneFete</source>
        <translation>Happy name day!</translation>
    </message>
    <message>
        <source>Pref_FetesPrenoms</source>
        <translation>Name days:</translation>
    </message>
    <message>
        <source>Pref_FetesAucune</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Pref_FetesFrancaises</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Pref_FetesHongroises</source>
        <translation>Hungarian</translation>
    </message>
    <message>
        <source>Pref_FetesAbsentes_HT</source>
        <translation>Table not installed: it comes with the “¿%” package.</translation>
    </message>
    <message>
        <source>Cli_OptNameDays</source>
        <translation>TABLE	The contacts' name days, read from the system's table: fr (French), hu (Hungarian) or none (default: the settings' one).</translation>
    </message>
    <message>
        <source>Txt_RaisonPasUnCalendrier</source>
        <translation>It is not a readable iCalendar calendar</translation>
    </message>
    <message>
        <source>Txt_FichierPasUnCalendrier</source>
        <translation>The file “¿%” is not a readable iCalendar calendar. It is not read.</translation>
    </message>
    <message>
        <source>Pref_ChBoxCalendrierBureau</source>
        <translation>Show in the desktop’s calendar</translation>
    </message>
    <message>
        <source>Pref_ChBoxCalendrierBureau_HT</source>
        <translation>A “Quorisel” calendar in GNOME Calendar, Evolution and GNOME Shell’s clock, holding the events of the next 12 months, brought up to date after every search.</translation>
    </message>
    <message>
        <source>Pref_FichierCalendrier</source>
        <translation>For another calendar (Thunderbird…), subscribe once to this file:</translation>
    </message>
    <message>
        <source>Txt_AgendaEchec</source>
        <translation>The desktop’s calendar service (Evolution Data Server) could not be brought up to date: ¿%</translation>
    </message>
    <message>
        <source>Txt_AgendaRetraitEchec</source>
        <translation>The “Quorisel” calendar could not be removed from the desktop’s calendar service (Evolution Data Server): ¿%</translation>
    </message>
    <message>
        <source>Txt_AgendaSansBus</source>
        <translation>no D-Bus session bus</translation>
    </message>
    <message>
        <source>Txt_AgendaServiceAbsent</source>
        <translation>the service is not installed (package evolution-data-server)</translation>
    </message>
    <message>
        <source>Txt_AgendaModuleAbsent</source>
        <translation>Quorisel’s support for it is not installed (package quorisel-eds)</translation>
    </message>
    <message>
        <source>Txt_AgendaFichierEchec</source>
        <translation>The calendar file “¿%” could not be written: ¿%</translation>
    </message>
    <message>
        <source>Txt_EcritureImpossible</source>
        <translation>it cannot be created in its folder</translation>
    </message>
    <message>
        <source>Txt_EcritureInterrompue</source>
        <translation>the writing stopped short (disk full?)</translation>
    </message>
</context>
</TS>
