<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Installation Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarvo Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please reinstall Quarvo Player.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
