<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>PatternCommand</name>
    <message>
        <source>rename every entry to PATTERN, keeping its extension; text is kept as it is,
      {{ and }} are braces, and these tokens stand for values:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      FORMAT is made of %Y %y %m %d %H %M %S %b %B %j %% as in strftime; the default is
      %Y-%m-%d %H.%M.%S. {TOKEN|TEXT} puts TEXT where the value is missing, else the
      entry fails with the reason. {TOKEN&gt;FILTER&gt;FILTER|TEXT} passes the value through
      each filter in turn (TEXT is taken as it is):
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      The counter counts in --order: name (natural order, the default), taken or
      modified; equal names get -2, -3: pattern &apos;{taken:%Y%m%d_%H%M%S}&apos; turns
      &quot;IMG_4711.JPG&quot; into &quot;20240501_120000.JPG&quot;, and pattern
      &apos;{name&gt;capwords&gt;nospaces}_{n:2}&apos; turns &quot;my holiday trip.jpg&quot; into
      &quot;MyHolidayTrip_01.jpg&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>--companions goes with files, not with --dir-mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from-csv takes one FILE (- for standard input)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from-csv renames the entries its list names: --mask, --subdirs, --dir-mode and --select do not apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from-csv: the file name is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from-csv: %1: %2; nothing was renamed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rename by a list of pairs: each line of FILE (- for standard input) holds the old
      name (a path below DIR) and the new name (a name only), separated by a comma,
      with no header line; CSV as spreadsheets write it (a field in double quotes
      may hold commas, line breaks and &quot;&quot; for a quote; UTF-8). A line that does not
      hold two fields refuses the whole list: quorvel-cli -C ~/Photos from-csv
      names.csv, with names.csv holding IMG_0001.JPG,&quot;Rome, the Forum.JPG&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preset: no preset is named &apos;%1&apos; (see &apos;quorvel-cli preset list&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preset save: --order takes name, taken or modified, got &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preset save takes NAME and PATTERN (quote them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preset save: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset &apos;%1&apos; replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset &apos;%1&apos; saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preset &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset &apos;%1&apos; deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preset takes one of: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preset takes one of: %1; got &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preset %1: --order goes with &apos;preset save&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preset list takes no NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preset %1 takes one NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keep a pattern with its --order and --companions under NAME (the window&apos;s
      Pattern tab shares the presets); list them, one a line: NAME, PATTERN and its
      options,
      separated by tabs; run one, exactly as its pattern typed out; or delete one.
      After quorvel-cli preset save dated &apos;{taken:%Y%m%d}_{n:3}&apos; --order taken,
      quorvel-cli -C ~/Photos preset run dated names the photos by date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cli::TerminalFrontEnd</name>
    <message>
        <source>: %1 will be renamed, %2 will fail</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
