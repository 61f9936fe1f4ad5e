<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>PatternCommand</name>
    <message>
        <source>rename every entry to PATTERN, keeping its extension; text is kept as it is,
      {{ and }} are braces, and these tokens stand for values:
</source>
        <translation>jeden Eintrag nach MUSTER umbenennen, mit seiner Endung; Text bleibt, wie
      er ist, {{ und }} sind geschweifte Klammern, und diese Platzhalter stehen
      für Werte:
</translation>
    </message>
    <message>
        <source>      FORMAT is made of %Y %y %m %d %H %M %S %b %B %j %% as in strftime; the default is
      %Y-%m-%d %H.%M.%S. {TOKEN|TEXT} puts TEXT where the value is missing, else the
      entry fails with the reason. {TOKEN&gt;FILTER&gt;FILTER|TEXT} passes the value through
      each filter in turn (TEXT is taken as it is):
</source>
        <translation>      FORMAT besteht aus %Y %y %m %d %H %M %S %b %B %j %% wie bei strftime; die
      Vorgabe ist %Y-%m-%d %H.%M.%S. {TOKEN|TEXT} setzt TEXT ein, wo der Wert
      fehlt, sonst schlägt der Eintrag mit dem Grund fehl.
      {TOKEN&gt;FILTER&gt;FILTER|TEXT} führt den Wert der Reihe nach durch jeden
      Filter (TEXT wird genommen, wie er ist):
</translation>
    </message>
    <message>
        <source>      The counter counts in --order: name (natural order, the default), taken or
      modified; equal names get -2, -3: pattern &apos;{taken:%Y%m%d_%H%M%S}&apos; turns
      &quot;IMG_4711.JPG&quot; into &quot;20240501_120000.JPG&quot;, and pattern
      &apos;{name&gt;capwords&gt;nospaces}_{n:2}&apos; turns &quot;my holiday trip.jpg&quot; into
      &quot;MyHolidayTrip_01.jpg&quot;</source>
        <translation>      Der Zähler zählt in der Reihenfolge von --order: name (natürliche
      Reihenfolge, die Vorgabe), taken oder modified; gleiche Namen bekommen
      -2, -3: pattern &apos;{taken:%Y%m%d_%H%M%S}&apos; macht aus &quot;IMG_4711.JPG&quot;
      &quot;20240501_120000.JPG&quot;, und pattern &apos;{name&gt;capwords&gt;nospaces}_{n:2}&apos; macht
      aus &quot;meine urlaubsreise.jpg&quot; &quot;MeineUrlaubsreise_01.jpg&quot;</translation>
    </message>
    <message>
        <source>92</source>
        <comment>the column at which the lists of tokens and filters wrap</comment>
        <translation>79</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>--companions goes with files, not with --dir-mode</source>
        <translation>--companions gilt für Dateien und nicht zusammen mit --dir-mode</translation>
    </message>
    <message>
        <source>from-csv takes one FILE (- for standard input)</source>
        <translation>from-csv erwartet eine DATEI (- für die Standardeingabe)</translation>
    </message>
    <message>
        <source>from-csv renames the entries its list names: --mask, --subdirs, --dir-mode and --select do not apply</source>
        <translation>from-csv benennt die Einträge um, die seine Liste nennt: --mask, --subdirs, --dir-mode und --select gelten hier nicht</translation>
    </message>
    <message>
        <source>from-csv: the file name is empty</source>
        <translation>from-csv: der Dateiname ist leer</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>from-csv: %1: %2; nothing was renamed</source>
        <translation>from-csv: %1: %2; nichts wurde umbenannt</translation>
    </message>
    <message>
        <source>rename by a list of pairs: each line of FILE (- for standard input) holds the old
      name (a path below DIR) and the new name (a name only), separated by a comma,
      with no header line; CSV as spreadsheets write it (a field in double quotes
      may hold commas, line breaks and &quot;&quot; for a quote; UTF-8). A line that does not
      hold two fields refuses the whole list: quorvel-cli -C ~/Photos from-csv
      names.csv, with names.csv holding IMG_0001.JPG,&quot;Rome, the Forum.JPG&quot;</source>
        <translation>nach einer Liste von Paaren umbenennen: jede Zeile von DATEI (- für die
      Standardeingabe) enthält den alten Namen (einen Pfad unter VERZ) und den
      neuen Namen (nur einen Namen), durch ein Komma getrennt, ohne Kopfzeile;
      CSV, wie Tabellenkalkulationen es schreiben (ein Feld in doppelten
      Anführungszeichen darf Kommas, Zeilenumbrüche und &quot;&quot; für ein
      Anführungszeichen enthalten; UTF-8). Eine Zeile, die nicht zwei Felder
      enthält, verwirft die ganze Liste:
      quorvel-cli -C ~/Bilder from-csv namen.csv, wobei namen.csv
      IMG_0001.JPG,&quot;Rom, das Forum.JPG&quot; enthält</translation>
    </message>
    <message>
        <source>preset: no preset is named &apos;%1&apos; (see &apos;quorvel-cli preset list&apos;)</source>
        <translation>preset: keine Vorlage heißt &apos;%1&apos; (siehe &apos;quorvel-cli preset list&apos;)</translation>
    </message>
    <message>
        <source>preset save: --order takes name, taken or modified, got &apos;%1&apos;</source>
        <translation>preset save: --order erwartet name, taken oder modified, angegeben: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>preset save takes NAME and PATTERN (quote them)</source>
        <translation>preset save erwartet NAME und MUSTER (in Anführungszeichen)</translation>
    </message>
    <message>
        <source>preset save: %1</source>
        <translation>preset save: %1</translation>
    </message>
    <message>
        <source>Preset &apos;%1&apos; replaced.</source>
        <translation>Vorlage &apos;%1&apos; ersetzt.</translation>
    </message>
    <message>
        <source>Preset &apos;%1&apos; saved.</source>
        <translation>Vorlage &apos;%1&apos; gespeichert.</translation>
    </message>
    <message>
        <source>preset &apos;%1&apos;</source>
        <translation>Vorlage &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Preset &apos;%1&apos; deleted.</source>
        <translation>Vorlage &apos;%1&apos; gelöscht.</translation>
    </message>
    <message>
        <source>preset takes one of: %1</source>
        <translation>preset erwartet eines von: %1</translation>
    </message>
    <message>
        <source>preset takes one of: %1; got &apos;%2&apos;</source>
        <translation>preset erwartet eines von: %1; angegeben: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>preset %1: --order goes with &apos;preset save&apos;</source>
        <translation>preset %1: --order gehört zu &apos;preset save&apos;</translation>
    </message>
    <message>
        <source>preset list takes no NAME</source>
        <translation>preset list erwartet keinen NAME</translation>
    </message>
    <message>
        <source>preset %1 takes one NAME</source>
        <translation>preset %1 erwartet einen NAME</translation>
    </message>
    <message>
        <source>keep a pattern with its --order and --companions under NAME (the window&apos;s
      Pattern tab shares the presets); list them, one a line: NAME, PATTERN and its
      options,
      separated by tabs; run one, exactly as its pattern typed out; or delete one.
      After quorvel-cli preset save dated &apos;{taken:%Y%m%d}_{n:3}&apos; --order taken,
      quorvel-cli -C ~/Photos preset run dated names the photos by date</source>
        <translation>ein Muster mit seinem --order und --companions als Vorlage unter NAME
      aufbewahren (das Fenster nutzt dieselben Vorlagen); sie auflisten, eine
      je Zeile: NAME, MUSTER und seine Optionen, durch Tabulatoren getrennt;
      eine ausführen, genau wie ihr ausgeschriebenes Muster; oder eine löschen.
      So speichert
      quorvel-cli preset save datiert &apos;{taken:%Y%m%d}_{n:3}&apos; --order taken
      die Vorlage datiert, und quorvel-cli -C ~/Bilder preset run datiert
      benennt damit die Fotos nach Datum um</translation>
    </message>
    <message>
        <source>Usage: quorvel-cli [OPTIONS] COMMAND [ARGUMENTS]

Renames the files (or directories) of a directory in one batch. Every batch shows its
preview first (OLD &gt;&gt; NEW, one pair a line), renames nothing that exists already, and is
written to the rename log, from which it can be undone (&apos;quorvel-cli undo list&apos;).

</source>
        <translation>Aufruf: quorvel-cli [OPTIONEN] BEFEHL [ARGUMENTE]

Benennt die Dateien (oder Verzeichnisse) eines Verzeichnisses in einem Stapel
um. Jeder Stapel zeigt zuerst seine Vorschau (ALT &gt;&gt; NEU, ein Paar je Zeile),
überschreibt nichts Vorhandenes und wird ins Umbenennungsprotokoll geschrieben,
aus dem er sich rückgängig machen lässt (&apos;quorvel-cli undo list&apos;).

</translation>
    </message>
    <message>
        <source>Which entries:
  -C, --dir DIR       work in DIR (default: the current directory)
  -m, --mask MASK     only files matching MASK; * is any run of characters, ? one
                      character, case is ignored (default: *.*, every file)
  -r, --subdirs       include the entries of every subdirectory
  -D, --dir-mode      rename directories instead of files
  -s, --select NAME   only the entry NAME of DIR; repeat for more (no subdirectories)
      --companions    with each file, the files beside it that share its stem (IMG_1.CR2,
                      IMG_1.xmp and IMG_1.JPG.xmp with IMG_1.JPG): named once with it and
                      renamed with it, whole or not at all

How:
  -n, --dry-run       print the preview and change nothing
  -y, --yes           rename (or change) without asking
      --no-log        write nothing to the rename log (the batch cannot be undone)
      --separator SEP the separator of artist and title (default: &quot; - &quot;)
  -h, --help          show this help
      --version       show the version

Without --yes or --dry-run the preview is printed and &quot;Continue? [y/N]&quot; is asked on a
terminal; without a terminal nothing is renamed. So it is for tag-write, attributes and
set-time, which print each entry&apos;s change as &quot;ENTRY: CHANGE&quot; (and cannot be undone).
</source>
        <translation>Welche Einträge:
  -C, --dir VERZ      in VERZ arbeiten (Vorgabe: das aktuelle Verzeichnis)
  -m, --mask MASKE    nur Dateien, die auf MASKE passen; * steht für beliebig
                      viele Zeichen, ? für eines; Groß- und Kleinschreibung
                      zählt nicht (Vorgabe: *.*, jede Datei)
  -r, --subdirs       auch die Einträge aller Unterverzeichnisse
  -D, --dir-mode      Verzeichnisse statt Dateien umbenennen
  -s, --select NAME   nur den Eintrag NAME von VERZ; für mehrere wiederholen
                      (ohne Unterverzeichnisse)
      --companions    mit jeder Datei die Dateien daneben mit demselben Stamm
                      (IMG_1.CR2, IMG_1.xmp und IMG_1.JPG.xmp mit IMG_1.JPG):
                      mit ihr benannt und umbenannt, ganz oder gar nicht

Wie:
  -n, --dry-run       die Vorschau ausgeben und nichts ändern
  -y, --yes           ohne Rückfrage umbenennen (oder ändern)
      --no-log        nichts ins Umbenennungsprotokoll schreiben (der Stapel
                      lässt sich dann nicht rückgängig machen)
      --separator TRENNER
                      das Trennzeichen von Interpret und Titel (Vorgabe: &quot; - &quot;)
  -h, --help          diese Hilfe anzeigen
      --version       die Version anzeigen

Ohne --yes oder --dry-run wird die Vorschau ausgegeben und in einem Terminal
&quot;Fortfahren? [j/N]&quot; gefragt; ohne Terminal wird nichts umbenannt. Ebenso bei
tag-write, attributes und set-time, die die Änderung jedes Eintrags als
&quot;EINTRAG: ÄNDERUNG&quot; ausgeben (und sich nicht rückgängig machen lassen).
</translation>
    </message>
    <message>
        <source>Exit status: 0 done (also when nothing needed doing), 1 done but some entries failed or
a directory could not be read, 2 a usage or input error (nothing changed), 3 not confirmed
(nothing changed).
</source>
        <translation>Exit-Status: 0 erledigt (auch wenn nichts zu tun war), 1 erledigt, aber einige
Einträge schlugen fehl oder ein Verzeichnis ließ sich nicht lesen, 2 ein
Aufruf- oder Eingabefehler (nichts geändert), 3 nicht bestätigt (nichts
geändert).
</translation>
    </message>
    <message>
        <source>Examples:
  quorvel-cli -C ~/Music -m &apos;*.mp3&apos; --dry-run remove-spaces
  quorvel-cli -C ~/Music -m &apos;*.mp3&apos; --yes remove-spaces
  quorvel-cli undo list
  quorvel-cli undo 3
</source>
        <translation>Beispiele:
  quorvel-cli -C ~/Musik -m &apos;*.mp3&apos; --dry-run remove-spaces
  quorvel-cli -C ~/Musik -m &apos;*.mp3&apos; --yes remove-spaces
  quorvel-cli undo list
  quorvel-cli undo 3
</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Usage: quorvel-cli [OPTIONS] %1</source>
        <translation>Aufruf: quorvel-cli [OPTIONEN] %1</translation>
    </message>
    <message>
        <source>%1 Continue? [y/N] </source>
        <translation>%1 Fortfahren? [j/N] </translation>
    </message>
    <message>
        <source>y yes</source>
        <comment>the answers that mean yes to &quot;Continue? [y/N]&quot;, in lower case, separated by spaces; y and yes are taken in every language</comment>
        <translation>j ja</translation>
    </message>
    <message>
        <source>Try &apos;quorvel-cli --help&apos; for more.</source>
        <translation>&apos;quorvel-cli --help&apos; gibt mehr Auskunft.</translation>
    </message>
    <message>
        <source>: %1, %2</source>
        <comment>the question&apos;s counts: N will be renamed, N will fail</comment>
        <translation>: %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n will be renamed</source>
        <translation>
            <numerusform>%n wird umbenannt</numerusform>
            <numerusform>%n werden umbenannt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n will fail</source>
        <translation>
            <numerusform>%n schlägt fehl</numerusform>
            <numerusform>%n schlagen fehl</numerusform>
        </translation>
    </message>
    <message>
        <source>Not confirmed: standard input is not a terminal (use --yes to rename, --dry-run to only look).</source>
        <translation>Nicht bestätigt: Die Standardeingabe ist kein Terminal (--yes benennt um, --dry-run zeigt nur an).</translation>
    </message>
    <message>
        <source>Not confirmed: standard input is not a terminal (use --yes to change them, --dry-run to only look).</source>
        <translation>Nicht bestätigt: Die Standardeingabe ist kein Terminal (--yes ändert sie, --dry-run zeigt nur an).</translation>
    </message>
    <message numerus="yes">
        <source>Stopped by Ctrl+C: %1 of %n entries done. The batch is in the rename log and can be undone (&apos;quorvel-cli undo list&apos;).</source>
        <translation>
            <numerusform>Mit Strg+C angehalten: %1 von %n Eintrag erledigt. Der Stapel steht im Umbenennungsprotokoll und lässt sich rückgängig machen (&apos;quorvel-cli undo list&apos;).</numerusform>
            <numerusform>Mit Strg+C angehalten: %1 von %n Einträgen erledigt. Der Stapel steht im Umbenennungsprotokoll und lässt sich rückgängig machen (&apos;quorvel-cli undo list&apos;).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped by Ctrl+C: %1 of %n entries done.</source>
        <translation>
            <numerusform>Mit Strg+C angehalten: %1 von %n Eintrag erledigt.</numerusform>
            <numerusform>Mit Strg+C angehalten: %1 von %n Einträgen erledigt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for another Quorvel to finish writing the rename log... (Ctrl+C gives up)</source>
        <translation>Warten, bis ein anderes Quorvel das Schreiben des Umbenennungsprotokolls beendet hat... (Strg+C bricht ab)</translation>
    </message>
    <message>
        <source>%1 takes no arguments, got &apos;%2&apos;</source>
        <translation>%1 erwartet keine Argumente, angegeben: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the directory name is empty</source>
        <translation>der Verzeichnisname ist leer</translation>
    </message>
    <message>
        <source>%1: no such directory</source>
        <translation>%1: Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not in the list of %2 (directories)</source>
        <translation>&apos;%1&apos; steht nicht in der Liste von %2 (Verzeichnisse)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not in the list of %2 (mask %3)</source>
        <translation>&apos;%1&apos; steht nicht in der Liste von %2 (Maske %3)</translation>
    </message>
    <message>
        <source>Renaming</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option %1 needs a value</source>
        <translation>Option %1 erfordert einen Wert</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl &apos;%1&apos;</translation>
    </message>
    <message>
        <source>None of the file(s) required rename.</source>
        <translation>Keine der Dateien musste umbenannt werden.</translation>
    </message>
    <message>
        <source>from-csv FILE</source>
        <comment>synopsis: the command and option names stay</comment>
        <translation>from-csv DATEI</translation>
    </message>
    <message>
        <source>Setting attributes</source>
        <translation>Attribute setzen</translation>
    </message>
    <message>
        <source>%1 needs one of --created and --modified</source>
        <translation>%1 erfordert eine der Optionen --created und --modified</translation>
    </message>
    <message>
        <source>%1 needs --date YYYY-MM-DD (or MM/DD/YYYY) and --time HH:MM[:SS] (or &quot;HH:MM:SS AM|PM&quot;)</source>
        <translation>%1 erfordert --date JJJJ-MM-TT (oder MM/TT/JJJJ) und --time HH:MM[:SS] (oder &quot;HH:MM:SS AM|PM&quot;)</translation>
    </message>
    <message>
        <source>Setting times</source>
        <translation>Zeiten setzen</translation>
    </message>
    <message>
        <source>prompt renames as it asks; --dry-run does not apply</source>
        <translation>prompt benennt schon beim Fragen um; --dry-run gilt hier nicht</translation>
    </message>
    <message>
        <source>Type a new name for each entry and press Enter. To skip it, type nothing or keep the
same name; the extension stays unless you type one. End the input (Ctrl+D) to quit.</source>
        <translation>Geben Sie für jeden Eintrag einen neuen Namen ein und drücken Sie die
Eingabetaste. Zum Überspringen geben Sie nichts ein oder lassen den Namen, wie
er ist; die Endung bleibt, wenn Sie keine eingeben. Zum Aufhören beenden Sie
die Eingabe (Strg+D).</translation>
    </message>
    <message>
        <source>(%1) new name: </source>
        <translation>(%1) neuer Name: </translation>
    </message>
    <message>
        <source>Stopped by Ctrl+C. The renames made are in the rename log and can be undone (&apos;quorvel-cli undo list&apos;).</source>
        <translation>Mit Strg+C angehalten. Die erfolgten Umbenennungen stehen im Umbenennungsprotokoll und lassen sich rückgängig machen (&apos;quorvel-cli undo list&apos;).</translation>
    </message>
    <message>
        <source>Stopped by Ctrl+C.</source>
        <translation>Mit Strg+C angehalten.</translation>
    </message>
    <message>
        <source>attributes [--read-only] [--archive] [--hidden] [--system]</source>
        <comment>synopsis: the command and option names stay</comment>
        <translation>attributes [--read-only] [--archive]
[--hidden] [--system]</translation>
    </message>
    <message>
        <source>give every entry exactly the attributes named, and take the others away: no
      option clears all four; read-only is the write permission, hidden, system
      and archive are kept in the extended attribute user.DOSATTRIB</source>
        <translation>jedem Eintrag genau die genannten Attribute geben und die anderen nehmen:
      ohne Option werden alle vier entfernt; read-only ist die
      Schreibberechtigung, hidden, system und archive stehen im erweiterten
      Attribut user.DOSATTRIB</translation>
    </message>
    <message>
        <source>set-time --created|--modified --date DATE --time TIME</source>
        <comment>synopsis: the command and option names stay</comment>
        <translation>set-time --created|--modified --date DATUM
--time ZEIT</translation>
    </message>
    <message>
        <source>set the last-modified time of every file to the local date and time given (the
      access time stays); DATE is YYYY-MM-DD or MM/DD/YYYY, TIME is HH:MM or
      HH:MM:SS on the 24-hour clock, or &quot;HH:MM:SS AM&quot; (or PM); Linux cannot set a
      creation time, so --created sets nothing and says so:
      set-time --modified --date 2025-12-24 --time 18:30, or
      set-time --modified --date 12/24/2025 --time &quot;06:30:00 PM&quot;</source>
        <translation>die Änderungszeit jeder Datei auf das angegebene lokale Datum und die
      Uhrzeit setzen (die Zugriffszeit bleibt); DATUM ist JJJJ-MM-TT oder
      MM/TT/JJJJ, ZEIT ist HH:MM oder HH:MM:SS im 24-Stunden-Format oder
      &quot;HH:MM:SS AM&quot; (oder PM); Linux kann keine Erstellungszeit setzen, daher
      setzt --created nichts und meldet das:
      set-time --modified --date 2025-12-24 --time 18:30, oder
      set-time --modified --date 12/24/2025 --time &quot;06:30:00 PM&quot;</translation>
    </message>
    <message>
        <source>ask for a new name for each entry in turn: its path is printed and one line is
      read; an empty line or the same name skips it, a name without extension
      keeps the old one, the end of the input quits; each rename happens at once</source>
        <translation>für jeden Eintrag der Reihe nach einen neuen Namen erfragen: sein Pfad
      wird ausgegeben und eine Zeile gelesen; eine leere Zeile oder derselbe
      Name überspringt ihn, ein Name ohne Endung behält die alte, das Ende der
      Eingabe beendet; jede Umbenennung geschieht sofort</translation>
    </message>
    <message>
        <source>the rename log holds no operation</source>
        <translation>das Umbenennungsprotokoll enthält keinen Vorgang</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an operation number (1 to %2, see &apos;quorvel-cli undo list&apos;)</source>
        <translation>&apos;%1&apos; ist keine Vorgangsnummer (1 bis %2, siehe &apos;quorvel-cli undo list&apos;)</translation>
    </message>
    <message numerus="yes">
        <source>Clear the rename log (%n operation(s) can no longer be undone).</source>
        <translation>
            <numerusform>Das Umbenennungsprotokoll leeren (%n Vorgang lässt sich dann nicht mehr rückgängig machen).</numerusform>
            <numerusform>Das Umbenennungsprotokoll leeren (%n Vorgänge lassen sich dann nicht mehr rückgängig machen).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The rename log holds %n operation(s); nothing was cleared (--dry-run).</source>
        <translation>
            <numerusform>Das Umbenennungsprotokoll enthält %n Vorgang; es wurde nichts geleert (--dry-run).</numerusform>
            <numerusform>Das Umbenennungsprotokoll enthält %n Vorgänge; es wurde nichts geleert (--dry-run).</numerusform>
        </translation>
    </message>
    <message>
        <source>Not confirmed: standard input is not a terminal (use --yes to clear the rename log).</source>
        <translation>Nicht bestätigt: Die Standardeingabe ist kein Terminal (--yes leert das Umbenennungsprotokoll).</translation>
    </message>
    <message>
        <source>The rename log %1 cannot be cleared: %2.</source>
        <translation>Das Umbenennungsprotokoll %1 lässt sich nicht leeren: %2.</translation>
    </message>
    <message>
        <source>log takes one of: path, show, clear</source>
        <translation>log erwartet eines von: path, show, clear</translation>
    </message>
    <message>
        <source>log takes one of: path, show, clear; got &apos;%1&apos;</source>
        <translation>log erwartet eines von: path, show, clear; angegeben: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>list the logged operations, oldest first: number, header and how many entries
      it renamed, separated by tabs; or undo operation N of that list</source>
        <translation>die protokollierten Vorgänge auflisten, den ältesten zuerst: Nummer,
      Kopfzeile und wie viele Einträge er umbenannt hat, durch Tabulatoren
      getrennt; oder Vorgang N dieser Liste rückgängig machen</translation>
    </message>
    <message>
        <source>undo takes &apos;list&apos; or an operation number</source>
        <translation>undo erwartet &apos;list&apos; oder eine Vorgangsnummer</translation>
    </message>
    <message>
        <source>where the rename log is; print it; empty it (asked first, as a rename is:
      --yes clears without asking)</source>
        <translation>wo das Umbenennungsprotokoll liegt; es ausgeben; es leeren (mit Rückfrage
      wie beim Umbenennen: --yes leert ohne Rückfrage)</translation>
    </message>
    <message>
        <source>edit: no editor; set VISUAL or EDITOR, or give the new names with --from FILE</source>
        <translation>edit: kein Editor; setzen Sie VISUAL oder EDITOR, oder geben Sie die neuen Namen mit --from DATEI an</translation>
    </message>
    <message>
        <source>edit: the editor &apos;%1&apos; cannot be started: %2; nothing was renamed</source>
        <translation>edit: der Editor &apos;%1&apos; lässt sich nicht starten: %2; nichts wurde umbenannt</translation>
    </message>
    <message>
        <source>edit: the editor &apos;%1&apos; failed (exit status %2); nothing was renamed</source>
        <translation>edit: der Editor &apos;%1&apos; ist gescheitert (Exit-Status %2); nichts wurde umbenannt</translation>
    </message>
    <message>
        <source>edit: no temporary file can be made: %1</source>
        <translation>edit: eine temporäre Datei lässt sich nicht anlegen: %1</translation>
    </message>
    <message>
        <source>edit takes only --from FILE, got &apos;%1&apos;</source>
        <translation>edit erwartet nur --from DATEI, angegeben: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>edit: the file name is empty</source>
        <translation>edit: der Dateiname ist leer</translation>
    </message>
    <message>
        <source>edit renames the entries of the directory itself: --select and --subdirs do not apply</source>
        <translation>edit benennt die Einträge des Verzeichnisses selbst um: --select und --subdirs gelten hier nicht</translation>
    </message>
    <message>
        <source>No file to rename.</source>
        <translation>Keine Datei zum Umbenennen.</translation>
    </message>
    <message>
        <source>edit: %1 for %2; keep one line per entry (leave a line as it is, or blank, to keep the name); nothing was renamed</source>
        <comment>%1 is the count of lines, %2 of entries</comment>
        <translation>edit: %1 für %2; behalten Sie eine Zeile je Eintrag bei (eine Zeile unverändert oder leer lassen, um den Namen zu behalten); nichts wurde umbenannt</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
        <translation>
            <numerusform>%n Zeile</numerusform>
            <numerusform>%n Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>edit [--from FILE]</source>
        <comment>synopsis: the command and option names stay</comment>
        <translation>edit [--from DATEI]</translation>
    </message>
    <message>
        <source>rename by editing the names: the entries of DIR, one line each without their
      extension, open in $VISUAL or $EDITOR (or the lines are read from FILE); each
      changed line renames its entry; a line without an extension keeps the old
      one; a blank or unchanged line keeps the name; keep one line per entry</source>
        <translation>durch Bearbeiten der Namen umbenennen: die Einträge von VERZ, je eine
      Zeile ohne Endung, öffnen sich in $VISUAL oder $EDITOR (oder die Zeilen
      werden aus DATEI gelesen); jede geänderte Zeile benennt ihren Eintrag um;
      eine Zeile ohne Endung behält die alte; eine leere oder unveränderte
      Zeile behält den Namen; eine Zeile je Eintrag beibehalten</translation>
    </message>
    <message>
        <source>%1: --order takes title-artist or artist-title, got &apos;%2&apos;</source>
        <translation>%1: --order erwartet title-artist oder artist-title, angegeben: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 needs --order title-artist or --order artist-title</source>
        <translation>%1 erfordert --order title-artist oder --order artist-title</translation>
    </message>
    <message>
        <source>%1 works on files, not in directory mode (-D)</source>
        <translation>%1 arbeitet mit Dateien, nicht im Verzeichnismodus (-D)</translation>
    </message>
    <message>
        <source>Writing tags</source>
        <translation>Tags schreiben</translation>
    </message>
    <message>
        <source>rename each file to the title and artist of its richest tag (ID3v2, APE or ID3v1
      of an MP3 file, the Vorbis comment of FLAC, Ogg and Opus, the MP4 items of
      M4A), joined by the separator (see --separator), keeping its extension;
      files without both fields keep their names: --order title-artist turns
      &quot;track01.mp3&quot; into &quot;Song - Band.mp3&quot;</source>
        <translation>jede Datei nach Titel und Interpret ihres reichhaltigsten Tags umbenennen
      (ID3v2, APE oder ID3v1 einer MP3-Datei, der Vorbis-Kommentar von FLAC,
      Ogg und Opus, die MP4-Einträge von M4A), verbunden durch das Trennzeichen
      (siehe --separator), mit ihrer Endung; Dateien ohne beide Felder behalten
      ihren Namen: --order title-artist macht aus &quot;track01.mp3&quot;
      &quot;Song - Band.mp3&quot;</translation>
    </message>
    <message>
        <source>write the two sides of each file name around the separator into every tag the
      file carries as title and artist (ID3v1 holds 30 characters of each); an MP3
      file without a tag gets an ID3v1 tag (and ID3v2.4 when that cannot hold the
      text), FLAC, Ogg, Opus and M4A files their own kind; a name without the
      separator is passed over; nothing is renamed or logged</source>
        <translation>die beiden Seiten jedes Dateinamens um das Trennzeichen als Titel und
      Interpret in jedes Tag der Datei schreiben (ID3v1 fasst je 30 Zeichen);
      eine MP3-Datei ohne Tag bekommt ein ID3v1-Tag (und ID3v2.4, wenn jenes
      den Text nicht fasst), FLAC-, Ogg-, Opus- und M4A-Dateien ihre eigene
      Art; ein Name ohne das Trennzeichen wird übergangen; nichts wird
      umbenannt oder protokolliert</translation>
    </message>
    <message>
        <source>print one line per file: NAME, TITLE, ARTIST and KIND separated by tabs, KIND
      being the tag the values come from (id3v2.4, id3v2.3, id3v2.2, id3v1, vorbis,
      mp4, ape) or none; a control character in a value (a tab, a line break) is
      printed as % and two hexadecimal digits (%09, %0A)</source>
        <translation>eine Zeile je Datei ausgeben: NAME, TITEL, INTERPRET und ART, durch
      Tabulatoren getrennt; ART ist das Tag, aus dem die Werte stammen
      (id3v2.4, id3v2.3, id3v2.2, id3v1, vorbis, mp4, ape), oder none; ein
      Steuerzeichen in einem Wert (ein Tabulator, ein Zeilenumbruch) erscheint
      als % und zwei Hexadezimalziffern (%09, %0A)</translation>
    </message>
    <message>
        <source>pattern takes one PATTERN (quote it)</source>
        <translation>pattern erwartet ein MUSTER (in Anführungszeichen)</translation>
    </message>
    <message>
        <source>pattern: --order takes name, taken or modified, got &apos;%1&apos;</source>
        <translation>pattern: --order erwartet name, taken oder modified, angegeben: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>pattern [--order name|taken|modified] PATTERN</source>
        <comment>synopsis: the command and option names stay</comment>
        <translation>pattern [--order name|taken|modified] MUSTER</translation>
    </message>
    <message>
        <source>preset save NAME PATTERN [--order ORDER] [--companions] | preset list | preset run NAME | preset delete NAME</source>
        <comment>synopsis: the command and option names stay</comment>
        <translation>preset save NAME MUSTER [--order REIHENFOLGE]
[--companions] | preset list | preset run NAME |
preset delete NAME</translation>
    </message>
    <message>
        <source>remove every space from the names: &quot;My ugly file.zip&quot; -&gt; &quot;Myuglyfile.zip&quot;</source>
        <translation>jedes Leerzeichen aus den Namen entfernen:
      &quot;Meine alte Datei.zip&quot; -&gt; &quot;MeinealteDatei.zip&quot;</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <comment>the progress line: what is done, entries done, all</comment>
        <translation>%1: %2 von %3</translation>
    </message>
    <message>
        <source>replace takes SEARCH and, optionally, REPLACEMENT</source>
        <translation>replace erwartet SUCHTEXT und optional ERSATZ</translation>
    </message>
    <message>
        <source>replace: the search text is empty</source>
        <translation>replace: der Suchtext ist leer</translation>
    </message>
    <message>
        <source>replace: the replacement cannot hold &quot;/&quot;: a new name is one name, not a path</source>
        <translation>replace: der Ersatz darf kein &quot;/&quot; enthalten: ein neuer Name ist ein Name, kein Pfad</translation>
    </message>
    <message>
        <source>insert takes one TEXT (quote it when it holds spaces)</source>
        <translation>insert erwartet einen TEXT (in Anführungszeichen, wenn er Leerzeichen enthält)</translation>
    </message>
    <message>
        <source>insert needs --at begin or --at end</source>
        <translation>insert erfordert --at begin oder --at end</translation>
    </message>
    <message>
        <source>insert: the text cannot hold &quot;/&quot;: a new name is one name, not a path</source>
        <translation>insert: der Text darf kein &quot;/&quot; enthalten: ein neuer Name ist ein Name, kein Pfad</translation>
    </message>
    <message>
        <source>number takes no arguments, got &apos;%1&apos; (the name goes with --name)</source>
        <translation>number erwartet keine Argumente, angegeben: &apos;%1&apos; (der Name gehört zu --name)</translation>
    </message>
    <message>
        <source>number: --start takes 1 to %1 digits, such as 001, got &apos;%2&apos;</source>
        <translation>number: --start erwartet 1 bis %1 Ziffern, etwa 001, angegeben: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>number: the name cannot hold &quot;/&quot;: a new name is one name, not a path</source>
        <translation>number: der Name darf kein &quot;/&quot; enthalten: ein neuer Name ist ein Name, kein Pfad</translation>
    </message>
    <message>
        <source>replace SEARCH [REPLACEMENT] [--case-sensitive] [--regex]</source>
        <comment>synopsis: the command and option names stay</comment>
        <translation>replace SUCHTEXT [ERSATZ] [--case-sensitive]
[--regex]</translation>
    </message>
    <message>
        <source>replace every SEARCH in the names, extension included, with REPLACEMENT (none:
      remove it); letter case is ignored unless --case-sensitive is given:
      replace photo pic turns &quot;Photo PHOTO.jpg&quot; into &quot;pic pic.jpg&quot;. With
      --regex, SEARCH is a Perl-compatible regular expression and every match is
      replaced; in REPLACEMENT \1 to \9 are its groups, \0 the whole match and
      \\ a backslash: replace --regex &apos;^(.+) - (.+)\.mp3$&apos; &apos;\2 - \1.mp3&apos;
      turns &quot;artist - title.mp3&quot; into &quot;title - artist.mp3&quot;</source>
        <translation>jedes SUCHTEXT in den Namen samt Endung durch ERSATZ ersetzen (ohne
      ERSATZ: es entfernen); Groß- und Kleinschreibung zählt nur mit
      --case-sensitive: replace foto bild macht aus
      &quot;Foto FOTO.jpg&quot; &quot;bild bild.jpg&quot;. Mit --regex ist SUCHTEXT ein
      Perl-kompatibler regulärer Ausdruck, und jeder Treffer wird ersetzt; in
      ERSATZ stehen \1 bis \9 für seine Gruppen, \0 für den ganzen Treffer und
      \\ für einen Backslash:
      replace --regex &apos;^(.+) - (.+)\.mp3$&apos; &apos;\2 - \1.mp3&apos; macht aus
      &quot;interpret - titel.mp3&quot; &quot;titel - interpret.mp3&quot;</translation>
    </message>
    <message>
        <source>put TEXT in front of every name (begin) or in front of its extension (end); no
      space is added: insert &apos; old&apos; --at end turns &quot;page.htm&quot; into &quot;page old.htm&quot;</source>
        <translation>TEXT vor jeden Namen (begin) oder vor seine Endung (end) setzen; ein
      Leerzeichen wird nicht ergänzt: insert &apos; alt&apos; --at end macht aus
      &quot;seite.htm&quot; &quot;seite alt.htm&quot;</translation>
    </message>
    <message>
        <source>the whole name in upper case: &quot;my_file.txt&quot; -&gt; &quot;MY_FILE.TXT&quot;</source>
        <translation>den ganzen Namen in Großbuchstaben:
      &quot;meine_datei.txt&quot; -&gt; &quot;MEINE_DATEI.TXT&quot;</translation>
    </message>
    <message>
        <source>the whole name in lower case: &quot;MY_FILE.TXT&quot; -&gt; &quot;my_file.txt&quot;</source>
        <translation>den ganzen Namen in Kleinbuchstaben:
      &quot;MEINE_DATEI.TXT&quot; -&gt; &quot;meine_datei.txt&quot;</translation>
    </message>
    <message>
        <source>a capital first letter: &quot;my beautiful file.txt&quot; -&gt; &quot;My beautiful file.txt&quot;</source>
        <translation>einen großen Anfangsbuchstaben:
      &quot;meine schöne datei.txt&quot; -&gt; &quot;Meine schöne datei.txt&quot;</translation>
    </message>
    <message>
        <source>a capital at the start of every word, no letter lowered:
      &quot;my beautiful file.txt&quot; -&gt; &quot;My Beautiful File.txt&quot;</source>
        <translation>einen Großbuchstaben am Anfang jedes Wortes, kein Buchstabe wird klein:
      &quot;meine schöne datei.txt&quot; -&gt; &quot;Meine Schöne Datei.txt&quot;</translation>
    </message>
    <message>
        <source>number [--name NAME] [--start DIGITS]</source>
        <comment>synopsis: the command and option names stay</comment>
        <translation>number [--name NAME] [--start ZIFFERN]</translation>
    </message>
    <message>
        <source>rename every entry to NAME and a running number, keeping its extension; --start
      is the first number, its length the number of digits (default 001); each
      directory counts from the start: number --name holiday gives
      &quot;holiday001.jpg&quot;, &quot;holiday002.png&quot;, ...</source>
        <translation>jeden Eintrag in NAME und eine laufende Nummer umbenennen, mit seiner
      Endung; --start ist die erste Nummer, ihre Länge die Zahl der Ziffern
      (Vorgabe 001); jedes Verzeichnis zählt vom Start an: number --name urlaub
      ergibt &quot;urlaub001.jpg&quot;, &quot;urlaub002.png&quot;, ...</translation>
    </message>
    <message>
        <source>swap the two sides of the separator (see --separator):
      &quot;artist - title.mp3&quot; -&gt; &quot;title - artist.mp3&quot;</source>
        <translation>die beiden Seiten des Trennzeichens tauschen (siehe --separator):
      &quot;interpret - titel.mp3&quot; -&gt; &quot;titel - interpret.mp3&quot;</translation>
    </message>
    <message>
        <source>put the side before the separator in brackets:
      &quot;artist - title.mp3&quot; -&gt; &quot;(artist) - title.mp3&quot;</source>
        <translation>die Seite vor dem Trennzeichen einklammern:
      &quot;interpret - titel.mp3&quot; -&gt; &quot;(interpret) - titel.mp3&quot;</translation>
    </message>
    <message>
        <source>put the side after the separator in brackets:
      &quot;artist - title.mp3&quot; -&gt; &quot;artist - (title).mp3&quot;</source>
        <translation>die Seite nach dem Trennzeichen einklammern:
      &quot;interpret - titel.mp3&quot; -&gt; &quot;interpret - (titel).mp3&quot;</translation>
    </message>
</context>
</TS>
