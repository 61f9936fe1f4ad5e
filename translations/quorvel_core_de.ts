<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CsvList</name>
    <message numerus="yes">
        <source>line %1 holds %n field(s), not 2 (the old name, the new name)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExecutePlan</name>
    <message>
        <source>not attempted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not renamed: its group was rolled back because %1 failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogBlock</name>
    <message>
        <source>%1; nothing was renamed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NamePattern</name>
    <message>
        <source>%1: &quot;&gt;&quot; is not followed by a filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: unknown filter &quot;%2&quot; (the filters are %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the filter %2 takes no argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the filter is %2, SEARCH not empty (write \: for a colon, \\ for a backslash)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a backslash in a filter stands before :, &gt;, | or a backslash</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatternTokens</name>
    <message>
        <source>no name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the old name without its extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no directory name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name of the directory the entry is in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a counter of W digits from START (1) by STEP (1), anew in each directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counter (001, 002, ...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no date taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>when the photo or video was taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date taken (20240501_120000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no modified time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>when the entry was last modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no camera make</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the make of the camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera make</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no camera model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the model of the camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the title tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the artist tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the album tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Album</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the year tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the track number tag (1/12 gives 1), padded to W digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track (01, 02, ...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the value in lower case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the value in upper case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capital first letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its first letter a capital</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capital First Letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the first letter of each word a capital</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every space removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace a text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every SEARCH replaced by WITH (write \: for a colon, \\ for a backslash)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASCII letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the letters of every script in ASCII (Straße gives Strasse)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safe everywhere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&gt;:&quot;/\|?* and control characters as _, no dot or space at the end, CON, NUL, COM1 and the like followed by _</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PresetStore</name>
    <message>
        <source>The presets file %1 cannot be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no list of presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name %1 is there twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The presets file %1 cannot be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its directory cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RenamePlan</name>
    <message>
        <source>goes with %1, which fails: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The presets file %1 is damaged: %2. It is left as it is; mend it, or move it away to start a new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a preset&apos;s name cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a preset&apos;s name cannot hold a tab, a line break or another control character</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
