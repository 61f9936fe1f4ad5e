<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>About Quorvel</source>
        <translation>Über Quorvel</translation>
    </message>
    <message>
        <source>Do you like this program? I&apos;d really like to hear from you. Feel free to contact me or visit my homepage.</source>
        <translation>Gefällt Ihnen dieses Programm? Ich würde mich sehr freuen, von Ihnen zu hören. Schreiben Sie mir gern oder besuchen Sie meine Homepage.</translation>
    </message>
    <message>
        <source>If you would like to make a donation, please send a cheque to the address below.</source>
        <translation>Wenn Sie etwas spenden möchten, schicken Sie bitte einen Scheck an die Adresse unten.</translation>
    </message>
    <message>
        <source>If you would like to make a donation, please make out a cheque to %1 and send it to the address below.</source>
        <translation>Wenn Sie etwas spenden möchten, stellen Sie bitte einen Scheck auf %1 aus und schicken Sie ihn an die Adresse unten.</translation>
    </message>
    <message>
        <source>Your donation can be of any amount. You can even send a postcard if you like. To make a donation using your credit card, please visit my website.</source>
        <translation>Ihre Spende kann jeden Betrag haben. Sie können mir auch gern eine Postkarte schicken. Um mit Ihrer Kreditkarte zu spenden, besuchen Sie bitte meine Website.</translation>
    </message>
    <message>
        <source>Write an e-mail to the maker</source>
        <translation>Dem Autor eine E-Mail schreiben</translation>
    </message>
    <message>
        <source>Open the maker&apos;s homepage</source>
        <translation>Die Homepage des Autors öffnen</translation>
    </message>
</context>
<context>
    <name>Adv2Tab</name>
    <message>
        <source>Read-only</source>
        <translation>Schreibgeschützt</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Versteckt</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>File Attributes</source>
        <translation>Dateiattribute</translation>
    </message>
    <message>
        <source>&amp;Apply Attribute(s)</source>
        <translation>Attribute &amp;setzen</translation>
    </message>
    <message>
        <source>&amp;Cap first letter</source>
        <translation>Erster &amp;Buchstabe groß</translation>
    </message>
    <message>
        <source>&amp;Cap First Letters</source>
        <translation>Alle &amp;Wortanfänge groß</translation>
    </message>
    <message>
        <source>&amp;Make UPPER CASE</source>
        <translation>Alles &amp;GROSS</translation>
    </message>
    <message>
        <source>&amp;Make lower case</source>
        <translation>Alles &amp;klein</translation>
    </message>
    <message>
        <source>File Date/Time</source>
        <translation>Datum/Uhrzeit der Dateien</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>AM/PM</source>
        <translation>AM/PM</translation>
    </message>
    <message>
        <source>Up/Down</source>
        <translation>Auf/Ab</translation>
    </message>
    <message>
        <source>Steps the date or time box that last had the focus</source>
        <translation>Zählt das Datums- oder Zeitfeld weiter, das zuletzt den Fokus hatte</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Set Created</source>
        <translation>Erstellt setzen</translation>
    </message>
    <message>
        <source>Set Last Modified</source>
        <translation>Geändert setzen</translation>
    </message>
    <message>
        <source>mm/dd/yyyy</source>
        <translation>MM/TT/JJJJ</translation>
    </message>
    <message>
        <source>hh:mm:ss am/pm</source>
        <translation>hh:mm:ss am/pm</translation>
    </message>
</context>
<context>
    <name>Advanced1Tab</name>
    <message>
        <source>&amp;Prompt Rename</source>
        <translation>E&amp;inzeln umbenennen</translation>
    </message>
    <message>
        <source>&amp;Remove Spaces</source>
        <translation>&amp;Leerzeichen entfernen</translation>
    </message>
    <message>
        <source>&amp;Directory Rename</source>
        <translation>&amp;Verzeichnisse umbenennen</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>Common Name</source>
        <translation>Gemeinsamer Name</translation>
    </message>
    <message>
        <source>Starting #</source>
        <translation>Startnummer</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Groß/klein beachten</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>E&amp;rsetzen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>With</source>
        <translation>Durch</translation>
    </message>
    <message>
        <source>Insert To The Beginning</source>
        <translation>Am Anfang einfügen</translation>
    </message>
    <message>
        <source>Insert To The End</source>
        <translation>Am Ende einfügen</translation>
    </message>
    <message>
        <source>Insert Text</source>
        <translation>Einfügetext</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Fill in the pattern and its order kept under this name</source>
        <translation>Das Muster und seine Reihenfolge einsetzen, die unter diesem Namen gespeichert sind</translation>
    </message>
    <message>
        <source>Delete the chosen preset</source>
        <translation>Die gewählte Vorlage löschen</translation>
    </message>
    <message>
        <source>Keep the pattern and its order as a preset, under a name you give</source>
        <translation>Das Muster und seine Reihenfolge als Vorlage unter einem Namen Ihrer Wahl speichern</translation>
    </message>
    <message>
        <source>The order the counter {n} counts in, and who keeps a name that several would get</source>
        <translation>Die Reihenfolge, in der der Zähler {n} zählt und die entscheidet, wer einen Namen behält, den mehrere bekämen</translation>
    </message>
    <message>
        <source>Directory mode. Rename directories only.</source>
        <translation>Verzeichnismodus. Nur Verzeichnisse umbenennen.</translation>
    </message>
    <message>
        <source>Replace matches of a regular expression; in With, \1 to \9 put back its groups and \0 the whole match</source>
        <translation>Treffer eines regulären Ausdrucks ersetzen; in Durch setzen \1 bis \9 seine Gruppen und \0 den ganzen Treffer ein</translation>
    </message>
    <message>
        <source>Information about Quorvel</source>
        <translation>Informationen über Quorvel</translation>
    </message>
    <message>
        <source>Set files&apos; attribute(s)</source>
        <translation>Die Attribute der Dateien setzen</translation>
    </message>
    <message>
        <source>Rename title-artist.mp3 to (title)-artist.mp3</source>
        <translation>titel-interpret.mp3 in (titel)-interpret.mp3 umbenennen</translation>
    </message>
    <message>
        <source>Rename title-artist.mp3 to title-(artist).mp3</source>
        <translation>titel-interpret.mp3 in titel-(interpret).mp3 umbenennen</translation>
    </message>
    <message>
        <source>Rename [my beautiful file.txt] to [My Beautiful File.txt]</source>
        <translation>[meine schöne datei.txt] in [Meine Schöne Datei.txt] umbenennen</translation>
    </message>
    <message>
        <source>Rename [my beautiful file.txt] to [My beautiful file.txt]</source>
        <translation>[meine schöne datei.txt] in [Meine schöne datei.txt] umbenennen</translation>
    </message>
    <message>
        <source>You must enable a Windows option that shows all-caps files to see those all-uppercase files.</source>
        <translation>Sie müssen eine Windows-Option einschalten, die Dateien in Großbuchstaben zeigt, um diese Dateien zu sehen.</translation>
    </message>
    <message>
        <source>Rename [MY_BEAUTIFUL_FILE.TXT] to [my_beautiful_file.txt]</source>
        <translation>[MEINE_SCHÖNE_DATEI.TXT] in [meine_schöne_datei.txt] umbenennen</translation>
    </message>
    <message>
        <source>Check for a newer version of Quorvel (requires internet connection)</source>
        <translation>Nach einer neueren Version von Quorvel suchen (braucht eine Internetverbindung)</translation>
    </message>
    <message>
        <source>Rename files to myfile001.jpg myfile002.jpg myfile003.jpg myfile004.jpg... etc.</source>
        <translation>Dateien in datei001.jpg datei002.jpg datei003.jpg datei004.jpg... usw. umbenennen</translation>
    </message>
    <message>
        <source>Load current date &amp; time</source>
        <translation>Das aktuelle Datum und die Uhrzeit einsetzen</translation>
    </message>
    <message>
        <source>Clear selections</source>
        <translation>Die Auswahl aufheben</translation>
    </message>
    <message>
        <source>Put Title field on the left side of the filename - Artist on the right</source>
        <translation>Das Feld Titel links in den Dateinamen setzen - Interpret rechts</translation>
    </message>
    <message>
        <source>Put Artist field on the left side of the filename - Title on the right</source>
        <translation>Das Feld Interpret links in den Dateinamen setzen - Titel rechts</translation>
    </message>
    <message>
        <source>Rename [myfile.htm] to [insert-text myfile.htm]</source>
        <translation>[datei.htm] in [einfügetext datei.htm] umbenennen</translation>
    </message>
    <message>
        <source>Rename [myfile.htm] to [myfile insert-text.htm]</source>
        <translation>[datei.htm] in [datei einfügetext.htm] umbenennen</translation>
    </message>
    <message>
        <source>Rename [IMG_4711.JPG] to [2024-05-01 12.00.00.JPG] with the pattern {taken}</source>
        <translation>[IMG_4711.JPG] mit dem Muster {taken} in [2024-05-01 12.00.00.JPG] umbenennen</translation>
    </message>
    <message>
        <source>Manually rename files/dirs.</source>
        <translation>Dateien/Verzeichnisse einzeln von Hand umbenennen.</translation>
    </message>
    <message>
        <source>Reload the lists</source>
        <translation>Die Listen neu laden</translation>
    </message>
    <message>
        <source>Rename [My ugly file.zip] to [Myuglyfile.zip]</source>
        <translation>[Meine alte Datei.zip] in [MeinealteDatei.zip] umbenennen</translation>
    </message>
    <message>
        <source>Rename the file(s)</source>
        <translation>Die Datei(en) umbenennen</translation>
    </message>
    <message>
        <source>Replace part of a filename with a specified text</source>
        <translation>Einen Teil des Dateinamens durch einen angegebenen Text ersetzen</translation>
    </message>
    <message>
        <source>Use the left side of the filename for the Title field - right side for Artist</source>
        <translation>Die linke Seite des Dateinamens für das Feld Titel nehmen - die rechte für Interpret</translation>
    </message>
    <message>
        <source>Use the left side of the filename for the Artist field - right side for Title</source>
        <translation>Die linke Seite des Dateinamens für das Feld Interpret nehmen - die rechte für Titel</translation>
    </message>
    <message>
        <source>Set files&apos; Created date/time</source>
        <translation>Erstelldatum/-zeit der Dateien setzen</translation>
    </message>
    <message>
        <source>Set files&apos; Modified date/time</source>
        <translation>Änderungsdatum/-zeit der Dateien setzen</translation>
    </message>
    <message>
        <source>Rename [artist - title.mp3] to [title - artist.mp3] and vice versa.</source>
        <translation>[interpret - titel.mp3] in [titel - interpret.mp3] umbenennen und umgekehrt.</translation>
    </message>
    <message>
        <source>Put a token into the pattern where the cursor is</source>
        <translation>Einen Platzhalter an der Schreibmarke in das Muster einfügen</translation>
    </message>
    <message>
        <source>Undo renaming files in the selected operation</source>
        <translation>Die Umbenennungen des gewählten Vorgangs rückgängig machen</translation>
    </message>
    <message>
        <source>The new name without its extension: text and tokens such as {name}, {n:3}, {taken:%Y%m%d}; {token|text} when a value is missing</source>
        <translation>Der neue Name ohne Endung: Text und Platzhalter wie {name}, {n:3}, {taken:%Y%m%d}; {token|text}, wenn ein Wert fehlt</translation>
    </message>
</context>
<context>
    <name>LiveColumn</name>
    <message>
        <source>New Name</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>Naming</source>
        <translation>Benennung</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Stop working out the new names</source>
        <translation>Das Ermitteln der neuen Namen anhalten</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Naming...</source>
        <translation>Benennen...</translation>
    </message>
</context>
<context>
    <name>LiveNameModel</name>
    <message>
        <source>no change</source>
        <translation>keine Änderung</translation>
    </message>
    <message>
        <source>Will fail: %1</source>
        <translation>Schlägt fehl: %1</translation>
    </message>
    <message>
        <source>will fail: %1</source>
        <translation>schlägt fehl: %1</translation>
    </message>
    <message>
        <source>%1, will fail: %2</source>
        <translation>%1, schlägt fehl: %2</translation>
    </message>
</context>
<context>
    <name>LogTab</name>
    <message>
        <source>Operations</source>
        <translation>Vorgänge</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;View Log File</source>
        <translation>Protokoll an&amp;sehen</translation>
    </message>
    <message>
        <source>&amp;Clear Log</source>
        <translation>Protokoll &amp;leeren</translation>
    </message>
    <message>
        <source>Log all renames (enable for undos)</source>
        <translation>Umbenennungen protokollieren (für Rückgängig)</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The rename log %1 cannot be created: %2.</source>
        <translation>Das Umbenennungsprotokoll %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>No program to open the rename log %1 was found.</source>
        <translation>Es wurde kein Programm gefunden, das das Umbenennungsprotokoll %1 öffnet.</translation>
    </message>
    <message numerus="yes">
        <source>Clear the rename log? The %n operation(s) in it can no longer be undone.</source>
        <translation>
            <numerusform>Das Umbenennungsprotokoll leeren? %n Vorgang darin kann danach nicht mehr rückgängig gemacht werden.</numerusform>
            <numerusform>Das Umbenennungsprotokoll leeren? %n Vorgänge darin können danach nicht mehr rückgängig gemacht werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The rename log %1 cannot be cleared: %2.</source>
        <translation>Das Umbenennungsprotokoll %1 kann nicht geleert werden: %2.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Old Name</source>
        <translation>Alter Name</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>File Mask</source>
        <translation>Dateimaske</translation>
    </message>
    <message>
        <source>&amp;Clear Selection</source>
        <translation>Auswahl &amp;aufheben</translation>
    </message>
    <message>
        <source>&amp;Simple</source>
        <translation>&amp;Einfach</translation>
    </message>
    <message>
        <source>&amp;Advanced 1</source>
        <translation>Erweitert &amp;1</translation>
    </message>
    <message>
        <source>&amp;Adv 2</source>
        <translation>Erweitert &amp;2</translation>
    </message>
    <message>
        <source>&amp;Mp3</source>
        <translation>&amp;Mp3</translation>
    </message>
    <message>
        <source>Pa&amp;ttern</source>
        <translation>Mus&amp;ter</translation>
    </message>
    <message>
        <source>&amp;Log/Undo</source>
        <translation>&amp;Protokoll/Rückgängig</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>Fehler %1: %2</translation>
    </message>
    <message>
        <source>No files selected.</source>
        <translation>Keine Dateien ausgewählt.</translation>
    </message>
</context>
<context>
    <name>Mp3Tab</name>
    <message>
        <source>Separator</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>&amp;Swap Title/Artist</source>
        <translation>Seiten &amp;vertauschen</translation>
    </message>
    <message>
        <source>&amp;Bracket Left Side</source>
        <translation>&amp;Links einklammern</translation>
    </message>
    <message>
        <source>&amp;Bracket Right Side</source>
        <translation>&amp;Rechts einklammern</translation>
    </message>
    <message>
        <source>Set ID3v1 Tag From Filename</source>
        <translation>ID3v1-Tag aus dem Dateinamen setzen</translation>
    </message>
    <message>
        <source>Set: Title - Artist</source>
        <translation>Setzen: Titel - Interpret</translation>
    </message>
    <message>
        <source>Set: Artist - Title</source>
        <translation>Setzen: Interpret - Titel</translation>
    </message>
    <message>
        <source>Rename From ID3v1 Tag</source>
        <translation>Aus dem ID3v1-Tag umbenennen</translation>
    </message>
    <message>
        <source>Rename to: Title - Artist</source>
        <translation>Umbenennen in: Titel - Interpret</translation>
    </message>
    <message>
        <source>Rename to: Artist - Title</source>
        <translation>Umbenennen in: Interpret - Titel</translation>
    </message>
    <message>
        <source>A file will be skipped if it doesn&apos;t have both the &apos;Artist&apos; and the &apos;Title&apos; field in the ID3v1 tag OR if it doesn&apos;t have the two sides in the filename.</source>
        <translation>Eine Datei wird übersprungen, wenn ihr ID3v1-Tag nicht sowohl das Feld &apos;Interpret&apos; als auch das Feld &apos;Titel&apos; hat ODER wenn ihr Dateiname nicht beide Seiten hat.</translation>
    </message>
</context>
<context>
    <name>PatternTab</name>
    <message>
        <source>&amp;Filters</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Sa&amp;ve...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Pr&amp;eset</source>
        <translation>&amp;Vorlage</translation>
    </message>
    <message>
        <source>The pattern cannot be saved as a preset: %1.</source>
        <translation>Das Muster kann nicht als Vorlage gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Vorlage speichern</translation>
    </message>
    <message>
        <source>Save the pattern and its order as the preset named:</source>
        <translation>Das Muster und seine Reihenfolge als Vorlage speichern, unter dem Namen:</translation>
    </message>
    <message>
        <source>The preset cannot be saved: %1.</source>
        <translation>Die Vorlage kann nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>A preset named &quot;%1&quot; is there already. Replace it?</source>
        <translation>Eine Vorlage namens &quot;%1&quot; gibt es schon. Ersetzen?</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation>Die Vorlage &quot;%1&quot; löschen?</translation>
    </message>
    <message>
        <source>Problem: %1</source>
        <translation>Problem: %1</translation>
    </message>
    <message>
        <source>Example: no entry to name here</source>
        <translation>Beispiel: hier gibt es keinen Eintrag zu benennen</translation>
    </message>
    <message>
        <source>%1 → %2 (will fail: %3)</source>
        <translation>%1 → %2 (schlägt fehl: %3)</translation>
    </message>
    <message>
        <source>Example:</source>
        <translation>Beispiel:</translation>
    </message>
    <message>
        <source>Names From a Pattern</source>
        <translation>Namen aus einem Muster</translation>
    </message>
    <message>
        <source>&amp;Insert Token</source>
        <translation>Platzhalter e&amp;infügen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Aufnahmedatum</translation>
    </message>
    <message>
        <source>Date modified</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>&amp;Apply Pattern</source>
        <translation>Muster an&amp;wenden</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Count in order of</source>
        <translation>Zählen nach</translation>
    </message>
    <message>
        <source>The pattern cannot be used: %1.</source>
        <translation>Das Muster kann nicht verwendet werden: %1.</translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Old Name</source>
        <translation>Alter Name</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>Shows up to the first 100 files</source>
        <translation>Zeigt höchstens die ersten 100 Dateien</translation>
    </message>
    <message>
        <source>Co&amp;ntinue...</source>
        <translation>&amp;Weiter...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Will Fail</source>
        <translation>Schlägt fehl</translation>
    </message>
    <message>
        <source>will fail: %1</source>
        <translation>schlägt fehl: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 pair(s) will fail; the others will be renamed. Each failing pair says why under &quot;Will Fail&quot;.</source>
        <translation>
            <numerusform>%n von %1 Paaren schlägt fehl; die anderen werden umbenannt. Warum, steht bei jedem fehlschlagenden Paar unter &quot;Schlägt fehl&quot;.</numerusform>
            <numerusform>%n von %1 Paaren schlagen fehl; die anderen werden umbenannt. Warum, steht bei jedem fehlschlagenden Paar unter &quot;Schlägt fehl&quot;.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PromptRename</name>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Old Name</source>
        <translation>Alter Name</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>Hit ENTER to rename. To skip a file, type nothing or keep the same name. Do not type an extension unless you want to change it.</source>
        <translation>Drücken Sie EINGABE, um umzubenennen. Um eine Datei zu überspringen, geben Sie nichts ein oder lassen Sie den Namen, wie er ist. Geben Sie keine Endung ein, außer Sie wollen sie ändern.</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>RenameFrame</name>
    <message>
        <source>Companion &amp;files too</source>
        <translation>Begleit&amp;dateien auch</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Selected Files Only</source>
        <translation>Nur ausgewählte Dateien</translation>
    </message>
    <message>
        <source>Include Files Within Subdirs</source>
        <translation>Mit Unterverzeichnissen</translation>
    </message>
</context>
<context>
    <name>SimpleTab</name>
    <message>
        <source>New Name</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>&amp;Rename &lt;&lt;----------</source>
        <translation>&amp;Umbenennen &lt;&lt;----------</translation>
    </message>
    <message>
        <source>&amp;Refresh &lt;&lt;--------</source>
        <translation>&amp;Aktualisieren &lt;&lt;--------</translation>
    </message>
    <message>
        <source>&amp;Check For Update</source>
        <translation>Auf neue &amp;Version prüfen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Same or blank names will be ignored.</source>
        <translation>Gleiche oder leere Namen werden übergangen.</translation>
    </message>
    <message>
        <source>Names without an extension will inherit the old name&apos;s extension.</source>
        <translation>Namen ohne Endung erhalten die Endung des alten Namens.</translation>
    </message>
    <message>
        <source>Old Name</source>
        <translation>Alter Name</translation>
    </message>
</context>
<context>
    <name>SpinArrows</name>
    <message>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ab</translation>
    </message>
</context>
<context>
    <name>WindowFrontEnd</name>
    <message>
        <source>Reading the files...</source>
        <translation>Die Dateien werden gelesen...</translation>
    </message>
    <message>
        <source>Naming</source>
        <translation>Benennung</translation>
    </message>
    <message>
        <source>Renaming</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Waiting for another Quorvel to finish writing the rename log...</source>
        <translation>Warten, bis ein anderes Quorvel das Umbenennungsprotokoll fertig geschrieben hat...</translation>
    </message>
    <message>
        <source>%v of %m</source>
        <translation>%v von %m</translation>
    </message>
</context>
<context>
    <name>quorvel</name>
    <message>
        <source>Usage: quorvel [DIRECTORY]

Opens the Quorvel window, which renames the files (or directories) of a directory in one
batch, on DIRECTORY; without it, or when it is not a directory, on the directory of the
last run (at the first run the program&apos;s own directory). A directory whose name starts
with &apos;-&apos; is given as ./NAME.

  -h, --help     show this help
      --version  show the version

Qt&apos;s own options are taken too, e.g. -platform NAME or -style NAME. The same operations
run from a terminal or a script with quorvel-cli (see quorvel-cli --help).
</source>
        <translation>Aufruf: quorvel [VERZEICHNIS]

Öffnet auf VERZEICHNIS das Fenster von Quorvel, das die Dateien (oder Verzeichnisse)
eines Verzeichnisses in einem Durchgang umbenennt; ohne VERZEICHNIS, oder wenn es kein
Verzeichnis ist, auf dem Verzeichnis des letzten Laufs (beim ersten Start auf dem
Verzeichnis des Programms selbst). Ein Verzeichnis, dessen Name mit &apos;-&apos; beginnt, wird als
./NAME angegeben.

  -h, --help     diese Hilfe zeigen
      --version  die Version zeigen

Qts eigene Optionen werden ebenfalls angenommen, z. B. -platform NAME oder -style NAME.
Dieselben Operationen lassen sich mit quorvel-cli in einem Terminal oder Skript ausführen
(siehe quorvel-cli --help).
</translation>
    </message>
</context>
</TS>
