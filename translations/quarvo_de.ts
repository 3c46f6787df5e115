<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Installation Problem</source>
        <translation>Installationsproblem</translation>
    </message>
    <message>
        <source>Quarvo Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>Quarvo Player kann nicht starten, weil seine Videokomponente (libmpv) nicht geladen werden konnte.</translation>
    </message>
    <message>
        <source>Please reinstall Quarvo Player.</source>
        <translation>Bitte installieren Sie Quarvo Player neu.</translation>
    </message>
</context>
</TS>
