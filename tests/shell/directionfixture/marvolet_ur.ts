<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur">
<context>
    <name>THelpWindow</name>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
</context>
</TS>
