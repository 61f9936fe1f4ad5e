<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Attributes</name>
    <message>
        <source>read-only</source>
        <translation>schreibgeschützt</translation>
    </message>
    <message>
        <source>archive</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>versteckt</translation>
    </message>
    <message>
        <source>system</source>
        <translation>System</translation>
    </message>
    <message>
        <source>no attribute</source>
        <translation>kein Attribut</translation>
    </message>
    <message>
        <source>No file to set attribute(s).</source>
        <translation>Keine Datei zum Setzen der Attribute.</translation>
    </message>
    <message>
        <source>Setting attributes</source>
        <translation>Attribute werden gesetzt</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message numerus="yes">
        <source>Preview (%n item(s) to rename)</source>
        <translation>
            <numerusform>Vorschau (%n Eintrag umzubenennen)</numerusform>
            <numerusform>Vorschau (%n Einträge umzubenennen)</numerusform>
        </translation>
    </message>
    <message>
        <source>No file to rename.</source>
        <translation>Keine Datei zum Umbenennen.</translation>
    </message>
    <message>
        <source>None of the file(s) required rename.</source>
        <translation>Keine der Dateien musste umbenannt werden.</translation>
    </message>
</context>
<context>
    <name>CsvList</name>
    <message numerus="yes">
        <source>line %1 holds %n field(s), not 2 (the old name, the new name)</source>
        <translation>
            <numerusform>Zeile %1 enthält %n Feld, nicht 2 (den alten Namen, den neuen Namen)</numerusform>
            <numerusform>Zeile %1 enthält %n Felder, nicht 2 (den alten Namen, den neuen Namen)</numerusform>
        </translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>a quote inside a field that does not start with one</source>
        <translation>ein Anführungszeichen in einem Feld, das nicht mit einem beginnt</translation>
    </message>
    <message>
        <source>a quote that is never closed</source>
        <translation>ein Anführungszeichen, das nie geschlossen wird</translation>
    </message>
    <message>
        <source>text after a closing quote</source>
        <translation>Text nach einem schließenden Anführungszeichen</translation>
    </message>
    <message>
        <source>path outside the directory refused</source>
        <translation>Pfad außerhalb des Verzeichnisses abgelehnt</translation>
    </message>
    <message>
        <source>invalid name</source>
        <translation>ungültiger Name</translation>
    </message>
    <message>
        <source>a new name cannot hold &quot;/&quot;: the entry stays in its directory</source>
        <translation>ein neuer Name darf kein &quot;/&quot; enthalten: der Eintrag bleibt in seinem Verzeichnis</translation>
    </message>
    <message>
        <source>renamed by line %1 already</source>
        <translation>bereits von Zeile %1 umbenannt</translation>
    </message>
</context>
<context>
    <name>ExecutePlan</name>
    <message>
        <source>not attempted</source>
        <translation>nicht versucht</translation>
    </message>
    <message>
        <source>not renamed: its group was rolled back because %1 failed</source>
        <translation>nicht umbenannt: seine Gruppe wurde zurückgenommen, weil %1 fehlschlug</translation>
    </message>
    <message>
        <source>not renamed</source>
        <translation>nicht umbenannt</translation>
    </message>
    <message>
        <source>not renamed: its cycle was rolled back because %1 failed</source>
        <translation>nicht umbenannt: sein Ringtausch wurde zurückgenommen, weil %1 fehlschlug</translation>
    </message>
    <message>
        <source>could not be rolled back</source>
        <translation>konnte nicht zurückgenommen werden</translation>
    </message>
</context>
<context>
    <name>FileTimes</name>
    <message>
        <source>The date %1 is not a date of the form %2 (years 1980 to 2099).</source>
        <translation>Das Datum %1 hat nicht die Form %2 (Jahre 1980 bis 2099).</translation>
    </message>
    <message>
        <source>The date %1 does not exist.</source>
        <translation>Das Datum %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>The time %1 is not a time of the form hh:mm:ss AM or PM.</source>
        <translation>Die Uhrzeit %1 hat nicht die Form hh:mm:ss AM oder PM.</translation>
    </message>
    <message>
        <source>The time %1 is not a time of the form hh:mm or hh:mm:ss (24-hour clock) or hh:mm:ss AM or PM.</source>
        <translation>Die Uhrzeit %1 hat nicht die Form hh:mm oder hh:mm:ss (24-Stunden-Uhr) oder hh:mm:ss AM oder PM.</translation>
    </message>
    <message>
        <source>The time %1 does not exist.</source>
        <translation>Die Uhrzeit %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>The time %1 does not exist on %2 in this time zone.</source>
        <translation>Die Uhrzeit %1 gibt es am %2 in dieser Zeitzone nicht.</translation>
    </message>
    <message>
        <source>No file to set time/date</source>
        <translation>Keine Datei zum Setzen von Uhrzeit/Datum</translation>
    </message>
    <message>
        <source>Setting times</source>
        <translation>Zeiten werden gesetzt</translation>
    </message>
    <message>
        <source>created %1 %2</source>
        <translation>erstellt %1 %2</translation>
    </message>
    <message>
        <source>modified %1 %2</source>
        <translation>geändert %1 %2</translation>
    </message>
    <message>
        <source>the time cannot be represented</source>
        <translation>die Zeit kann nicht dargestellt werden</translation>
    </message>
    <message>
        <source>Error(s) occurred
One or more files have not been set</source>
        <translation>Es sind Fehler aufgetreten
Bei einer oder mehreren Dateien wurde die Zeit nicht gesetzt</translation>
    </message>
    <message>
        <source>All files have been successfully set</source>
        <translation>Bei allen Dateien wurde die Zeit erfolgreich gesetzt</translation>
    </message>
</context>
<context>
    <name>LogBlock</name>
    <message>
        <source>%1; nothing was renamed.</source>
        <translation>%1; nichts wurde umbenannt.</translation>
    </message>
    <message>
        <source>The batch stopped</source>
        <translation>Der Stapellauf wurde angehalten</translation>
    </message>
    <message>
        <source>The rename log %1 cannot be written: %2.
%3</source>
        <translation>In das Umbenennungsprotokoll %1 kann nicht geschrieben werden: %2.
%3</translation>
    </message>
    <message>
        <source>Nothing was renamed.</source>
        <translation>Nichts wurde umbenannt.</translation>
    </message>
    <message numerus="yes">
        <source>%1; the %n entries renamed before are in the log and can be undone.</source>
        <translation>
            <numerusform>%1; der %n zuvor umbenannte Eintrag steht im Protokoll und kann rückgängig gemacht werden.</numerusform>
            <numerusform>%1; die %n zuvor umbenannten Einträge stehen im Protokoll und können rückgängig gemacht werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every rename is in the log, but its block has no end line.</source>
        <translation>Jede Umbenennung steht im Protokoll, aber ihrem Block fehlt die Schlusszeile.</translation>
    </message>
</context>
<context>
    <name>NamePattern</name>
    <message>
        <source>%1: &quot;&gt;&quot; is not followed by a filter</source>
        <translation>%1: auf &quot;&gt;&quot; folgt kein Filter</translation>
    </message>
    <message>
        <source>%1: unknown filter &quot;%2&quot; (the filters are %3)</source>
        <translation>%1: unbekannter Filter &quot;%2&quot; (die Filter sind %3)</translation>
    </message>
    <message>
        <source>%1: the filter %2 takes no argument</source>
        <translation>%1: der Filter %2 erwartet kein Argument</translation>
    </message>
    <message>
        <source>%1: the filter is %2, SEARCH not empty (write \: for a colon, \\ for a backslash)</source>
        <translation>%1: der Filter lautet %2, SEARCH nicht leer (schreiben Sie \: für einen Doppelpunkt, \\ für einen Backslash)</translation>
    </message>
    <message>
        <source>%1: a backslash in a filter stands before :, &gt;, | or a backslash</source>
        <translation>%1: ein Backslash in einem Filter darf nur vor :, &gt;, | oder einem Backslash stehen</translation>
    </message>
    <message>
        <source>%1: the format after &quot;:&quot; is empty</source>
        <translation>%1: das Format nach &quot;:&quot; ist leer</translation>
    </message>
    <message>
        <source>%1: the format ends in a lone &quot;%&quot; (write %% for one)</source>
        <translation>%1: das Format endet mit einem einzelnen &quot;%&quot; (schreiben Sie %% für ein Prozentzeichen)</translation>
    </message>
    <message>
        <source>%1: %%2 is not a date field (use %Y %y %m %d %H %M %S %b %B %j or %%)</source>
        <translation>%1: %%2 ist kein Datumsfeld (verwenden Sie %Y %y %m %d %H %M %S %b %B %j oder %%)</translation>
    </message>
    <message>
        <source>unknown token %1</source>
        <translation>unbekannter Platzhalter %1</translation>
    </message>
    <message>
        <source>%1: a counter is {n}, {n:W}, {n:W:START} or {n:W:START:STEP}, W a width of 1 to %2 digits, START a whole number, STEP one above 0</source>
        <translation>%1: ein Zähler ist {n}, {n:W}, {n:W:START} oder {n:W:START:STEP}, W eine Breite von 1 bis %2 Ziffern, START eine ganze Zahl, STEP eine Zahl über 0</translation>
    </message>
    <message>
        <source>%1: the width of {%2:W} is 1 to %3 digits</source>
        <translation>%1: die Breite von {%2:W} beträgt 1 bis %3 Ziffern</translation>
    </message>
    <message>
        <source>%1: {%2} takes no argument</source>
        <translation>%1: {%2} erwartet kein Argument</translation>
    </message>
    <message>
        <source>the pattern is empty</source>
        <translation>das Muster ist leer</translation>
    </message>
    <message>
        <source>the pattern cannot hold &quot;/&quot;: a name is not a path</source>
        <translation>das Muster darf kein &quot;/&quot; enthalten: ein Name ist kein Pfad</translation>
    </message>
    <message>
        <source>unbalanced brace: &quot;}&quot; without &quot;{&quot; (write }} for a brace)</source>
        <translation>unpaarige Klammer: &quot;}&quot; ohne &quot;{&quot; (schreiben Sie }} für eine Klammer)</translation>
    </message>
    <message>
        <source>unbalanced brace: &quot;{&quot; without &quot;}&quot; (write {{ for a brace)</source>
        <translation>unpaarige Klammer: &quot;{&quot; ohne &quot;}&quot; (schreiben Sie {{ für eine Klammer)</translation>
    </message>
    <message>
        <source>the pattern gives an empty name</source>
        <translation>das Muster ergibt einen leeren Namen</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>invalid name</source>
        <translation>ungültiger Name</translation>
    </message>
</context>
<context>
    <name>PatternTokens</name>
    <message>
        <source>no name</source>
        <translation>kein Name</translation>
    </message>
    <message>
        <source>the old name without its extension</source>
        <translation>der alte Name ohne seine Endung</translation>
    </message>
    <message>
        <source>Old name</source>
        <translation>Alter Name</translation>
    </message>
    <message>
        <source>no directory name</source>
        <translation>kein Verzeichnisname</translation>
    </message>
    <message>
        <source>the name of the directory the entry is in</source>
        <translation>der Name des Verzeichnisses, in dem der Eintrag liegt</translation>
    </message>
    <message>
        <source>Directory name</source>
        <translation>Verzeichnisname</translation>
    </message>
    <message>
        <source>a counter of W digits from START (1) by STEP (1), anew in each directory</source>
        <translation>ein Zähler mit W Ziffern ab START (1) in Schritten von STEP (1), in jedem Verzeichnis neu</translation>
    </message>
    <message>
        <source>Counter (001, 002, ...)</source>
        <translation>Zähler (001, 002, ...)</translation>
    </message>
    <message>
        <source>no date taken</source>
        <translation>kein Aufnahmedatum</translation>
    </message>
    <message>
        <source>when the photo or video was taken</source>
        <translation>wann das Foto oder Video aufgenommen wurde</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Aufnahmedatum</translation>
    </message>
    <message>
        <source>Date taken (20240501_120000)</source>
        <translation>Aufnahmedatum (20240501_120000)</translation>
    </message>
    <message>
        <source>no modified time</source>
        <translation>keine Änderungszeit</translation>
    </message>
    <message>
        <source>when the entry was last modified</source>
        <translation>wann der Eintrag zuletzt geändert wurde</translation>
    </message>
    <message>
        <source>Date modified</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>no camera make</source>
        <translation>kein Kamerahersteller</translation>
    </message>
    <message>
        <source>the make of the camera</source>
        <translation>der Hersteller der Kamera</translation>
    </message>
    <message>
        <source>Camera make</source>
        <translation>Kamerahersteller</translation>
    </message>
    <message>
        <source>no camera model</source>
        <translation>kein Kameramodell</translation>
    </message>
    <message>
        <source>the model of the camera</source>
        <translation>das Modell der Kamera</translation>
    </message>
    <message>
        <source>Camera model</source>
        <translation>Kameramodell</translation>
    </message>
    <message>
        <source>no title</source>
        <translation>kein Titel</translation>
    </message>
    <message>
        <source>the title tag</source>
        <translation>das Titel-Tag</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>no artist</source>
        <translation>kein Interpret</translation>
    </message>
    <message>
        <source>the artist tag</source>
        <translation>das Interpret-Tag</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>no album</source>
        <translation>kein Album</translation>
    </message>
    <message>
        <source>the album tag</source>
        <translation>das Album-Tag</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>no year</source>
        <translation>kein Jahr</translation>
    </message>
    <message>
        <source>the year tag</source>
        <translation>das Jahr-Tag</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>no track</source>
        <translation>keine Titelnummer</translation>
    </message>
    <message>
        <source>the track number tag (1/12 gives 1), padded to W digits</source>
        <translation>das Titelnummer-Tag (1/12 ergibt 1), auf W Ziffern aufgefüllt</translation>
    </message>
    <message>
        <source>Track (01, 02, ...)</source>
        <translation>Titelnummer (01, 02, ...)</translation>
    </message>
    <message>
        <source>Lower case</source>
        <translation>Kleinbuchstaben</translation>
    </message>
    <message>
        <source>the value in lower case</source>
        <translation>der Wert in Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Upper case</source>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <source>the value in upper case</source>
        <translation>der Wert in Großbuchstaben</translation>
    </message>
    <message>
        <source>Capital first letter</source>
        <translation>Erster Buchstabe groß</translation>
    </message>
    <message>
        <source>its first letter a capital</source>
        <translation>sein erster Buchstabe groß</translation>
    </message>
    <message>
        <source>Capital First Letters</source>
        <translation>Jeder Wortanfang Groß</translation>
    </message>
    <message>
        <source>the first letter of each word a capital</source>
        <translation>der erste Buchstabe jedes Wortes groß</translation>
    </message>
    <message>
        <source>Without spaces</source>
        <translation>Ohne Leerzeichen</translation>
    </message>
    <message>
        <source>every space removed</source>
        <translation>jedes Leerzeichen entfernt</translation>
    </message>
    <message>
        <source>Replace a text</source>
        <translation>Text ersetzen</translation>
    </message>
    <message>
        <source>every SEARCH replaced by WITH (write \: for a colon, \\ for a backslash)</source>
        <translation>jedes SEARCH durch WITH ersetzt (schreiben Sie \: für einen Doppelpunkt, \\ für einen Backslash)</translation>
    </message>
    <message>
        <source>ASCII letters</source>
        <translation>ASCII-Buchstaben</translation>
    </message>
    <message>
        <source>the letters of every script in ASCII (Straße gives Strasse)</source>
        <translation>die Buchstaben jeder Schrift in ASCII (Straße ergibt Strasse)</translation>
    </message>
    <message>
        <source>Safe everywhere</source>
        <translation>Überall sicher</translation>
    </message>
    <message>
        <source>&lt;&gt;:&quot;/\|?* and control characters as _, no dot or space at the end, CON, NUL, COM1 and the like followed by _</source>
        <translation>&lt;&gt;:&quot;/\|?* und Steuerzeichen als _, kein Punkt oder Leerzeichen am Ende, CON, NUL, COM1 und dergleichen gefolgt von _</translation>
    </message>
    <message>
        <source>%1 gives an empty value</source>
        <translation>%1 ergibt einen leeren Wert</translation>
    </message>
    <message>
        <source>no modified time: %1</source>
        <translation>keine Änderungszeit: %1</translation>
    </message>
</context>
<context>
    <name>PerFileRun</name>
    <message numerus="yes">
        <source>Preview (%n item(s) to change)</source>
        <translation>
            <numerusform>Vorschau (%n Eintrag zu ändern)</numerusform>
            <numerusform>Vorschau (%n Einträge zu ändern)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Presets</name>
    <message>
        <source>The presets file %1 is damaged: %2. It is left as it is; mend it, or move it away to start a new one.</source>
        <translation>Die Vorlagendatei %1 ist beschädigt: %2. Sie bleibt, wie sie ist; reparieren Sie sie oder verschieben Sie sie, um eine neue anzulegen.</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <source>entry %1 (%2)</source>
        <translation>Eintrag %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is not a preset</source>
        <translation>%1 ist keine Vorlage</translation>
    </message>
    <message>
        <source>%1 has no name</source>
        <translation>%1 hat keinen Namen</translation>
    </message>
    <message>
        <source>%1 has no pattern</source>
        <translation>%1 hat kein Muster</translation>
    </message>
    <message>
        <source>%1: the order is not name, taken or modified</source>
        <translation>%1: die Reihenfolge ist nicht name, taken oder modified</translation>
    </message>
    <message>
        <source>%1: companions is not true or false</source>
        <translation>%1: companions ist nicht true oder false</translation>
    </message>
    <message>
        <source>a preset&apos;s name cannot be empty</source>
        <translation>der Name einer Vorlage darf nicht leer sein</translation>
    </message>
    <message>
        <source>a preset&apos;s name cannot hold a tab, a line break or another control character</source>
        <translation>der Name einer Vorlage darf keinen Tabulator, keinen Zeilenumbruch und kein anderes Steuerzeichen enthalten</translation>
    </message>
    <message>
        <source>The presets file %1 cannot be read: %2.</source>
        <translation>Die Vorlagendatei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>it holds no list of presets</source>
        <translation>sie enthält keine Liste von Vorlagen</translation>
    </message>
    <message>
        <source>the name %1 is there twice</source>
        <translation>der Name %1 kommt zweimal vor</translation>
    </message>
    <message>
        <source>The presets file %1 cannot be written: %2.</source>
        <translation>Die Vorlagendatei %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>its directory cannot be made</source>
        <translation>ihr Verzeichnis kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>PromptSession</name>
    <message>
        <source>No file to rename.</source>
        <translation>Keine Datei zum Umbenennen.</translation>
    </message>
    <message>
        <source>The prompting stopped</source>
        <translation>Die Abfrage wurde angehalten</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>RenameLog</name>
    <message>
        <source>The rename log %1 cannot be read: %2.</source>
        <translation>Das Umbenennungsprotokoll %1 kann nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>RenamePlan</name>
    <message>
        <source>goes with %1, which fails: %2</source>
        <translation>gehört zu %1; %1 schlägt fehl: %2</translation>
    </message>
    <message>
        <source>file exists</source>
        <translation>Datei existiert bereits</translation>
    </message>
    <message>
        <source>same new name as %1</source>
        <translation>derselbe neue Name wie %1</translation>
    </message>
    <message>
        <source>invalid name</source>
        <translation>ungültiger Name</translation>
    </message>
    <message>
        <source>file name too long</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <source>not renamed: its directory %1 was not renamed</source>
        <translation>nicht umbenannt: sein Verzeichnis %1 wurde nicht umbenannt</translation>
    </message>
</context>
<context>
    <name>ReplaceText</name>
    <message>
        <source>The regular expression &quot;%1&quot; is not valid: %2 at offset %3.</source>
        <translation>Der reguläre Ausdruck &quot;%1&quot; ist ungültig: %2 an Position %3.</translation>
    </message>
    <message>
        <source>The replacement &quot;%1&quot; refers to group %2, but the regular expression has %3.</source>
        <translation>Die Ersetzung &quot;%1&quot; verweist auf Gruppe %2, der reguläre Ausdruck hat aber %3.</translation>
    </message>
    <message>
        <source>The replacement &quot;%1&quot; would put &quot;/&quot; into a name; a new name is one name, not a path.</source>
        <translation>Die Ersetzung &quot;%1&quot; würde &quot;/&quot; in einen Namen setzen; ein neuer Name ist ein Name, kein Pfad.</translation>
    </message>
    <message>
        <source>the regular expression is too costly for this name: the matcher gave up, so whether it matches is not known</source>
        <translation>der reguläre Ausdruck ist für diesen Namen zu aufwendig: die Suche wurde abgebrochen, daher ist unbekannt, ob er passt</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>the creation time cannot be set on this system</source>
        <translation>die Erstellungszeit kann auf diesem System nicht gesetzt werden</translation>
    </message>
    <message>
        <source>a directory of its path is a symbolic link</source>
        <translation>ein Verzeichnis seines Pfades ist eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>path outside the directory refused</source>
        <translation>Pfad außerhalb des Verzeichnisses abgelehnt</translation>
    </message>
</context>
<context>
    <name>Tags</name>
    <message>
        <source>the file is truncated</source>
        <translation>die Datei ist unvollständig</translation>
    </message>
    <message>
        <source>the tags could not be written</source>
        <translation>die Tags konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <source>file is shorter than 128 bytes</source>
        <translation>die Datei ist kürzer als 128 Bytes</translation>
    </message>
    <message>
        <source>no ID3v1 tag</source>
        <translation>kein ID3v1-Tag</translation>
    </message>
    <message>
        <source>not an MP3 audio file</source>
        <translation>keine MP3-Audiodatei</translation>
    </message>
    <message>
        <source>not a FLAC audio file</source>
        <translation>keine FLAC-Audiodatei</translation>
    </message>
    <message>
        <source>not an Ogg Vorbis audio file</source>
        <translation>keine Ogg-Vorbis-Audiodatei</translation>
    </message>
    <message>
        <source>not an Opus audio file</source>
        <translation>keine Opus-Audiodatei</translation>
    </message>
    <message>
        <source>not an MP4 audio file</source>
        <translation>keine MP4-Audiodatei</translation>
    </message>
    <message>
        <source>not an audio file</source>
        <translation>keine Audiodatei</translation>
    </message>
    <message>
        <source>No file to set ID3v1 tags.</source>
        <translation>Keine Datei zum Setzen der ID3v1-Tags.</translation>
    </message>
    <message>
        <source>Writing tags</source>
        <translation>Tags werden geschrieben</translation>
    </message>
    <message>
        <source>title &quot;%1&quot;, artist &quot;%2&quot;</source>
        <translation>Titel &quot;%1&quot;, Interpret &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>Targets</name>
    <message>
        <source>The directory %1 cannot be read: %2.</source>
        <translation>Das Verzeichnis %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>absolute path refused</source>
        <translation>absoluter Pfad abgelehnt</translation>
    </message>
    <message>
        <source>path outside the directory refused</source>
        <translation>Pfad außerhalb des Verzeichnisses abgelehnt</translation>
    </message>
    <message>
        <source>The rename log %1 does not exist.</source>
        <translation>Das Umbenennungsprotokoll %1 existiert nicht.</translation>
    </message>
    <message>
        <source>This operation is no longer in the rename log.</source>
        <translation>Dieser Vorgang steht nicht mehr im Umbenennungsprotokoll.</translation>
    </message>
    <message>
        <source>Nothing in this operation can be undone.</source>
        <translation>Nichts an diesem Vorgang kann rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>This operation is already undone: its entries have their old names.</source>
        <translation>Dieser Vorgang ist bereits rückgängig gemacht: seine Einträge haben ihre alten Namen.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>You have the latest version of Quorvel</source>
        <translation>Sie haben die neueste Version von Quorvel</translation>
    </message>
    <message>
        <source>New Quorvel</source>
        <translation>Neue Quorvel-Version</translation>
    </message>
    <message>
        <source>Quorvel %1 is available.
Do you want to download it now?</source>
        <translation>Quorvel %1 ist verfügbar.
Möchten Sie es jetzt herunterladen?</translation>
    </message>
    <message>
        <source>Quorvel was unable to check for a new version.
Please try again later.</source>
        <translation>Quorvel konnte nicht nach einer neuen Version suchen.
Bitte versuchen Sie es später erneut.</translation>
    </message>
</context>
</TS>
