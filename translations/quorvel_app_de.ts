<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Hints</name>
    <message>
        <source>Fill in the pattern and its order kept under this name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the chosen preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the pattern and its order as a preset, under a name you give</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveColumn</name>
    <message>
        <source>New Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop working out the new names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naming...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveNameModel</name>
    <message>
        <source>no change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Will fail: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>will fail: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, will fail: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatternTab</name>
    <message>
        <source>&amp;Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;ve...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pr&amp;eset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pattern cannot be saved as a preset: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the pattern and its order as the preset named:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset cannot be saved: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A preset named &quot;%1&quot; is there already. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example: no entry to name here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 → %2 (will fail: %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Preview</name>
    <message>
        <source>%1 of %2 pair(s) will fail; the others will be renamed. Each failing pair says why under &quot;Will Fail&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RenameFrame</name>
    <message>
        <source>Companion &amp;files too</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowFrontEnd</name>
    <message>
        <source>Reading the files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naming</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
