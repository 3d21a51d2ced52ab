<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>PageHome</name>
    <message>
        <location filename="../app/ui/qml/Pages2/PageHome.qml" line="+10"/>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>WireGuard</source>
        <translation>WireGuard</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Share</source>
        <comment>verb</comment>
        <extracomment>The button under the list</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Share</source>
        <comment>noun</comment>
        <translation>Доступ</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../core/errorcode.cpp" line="+5"/>
        <source>ErrorCode: %1. </source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n server(s) found in %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
