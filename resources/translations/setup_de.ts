<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AccessibleHighlight</name>
    <message>
        <source>feature</source>
        <translation>Ausstattungsmerkmal</translation>
    </message>
    <message>
        <source>calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>setting</source>
        <translation>Einstellung</translation>
    </message>
</context>
<context>
    <name>AccessibleJumper</name>
    <message>
        <source>cap on the left two pins</source>
        <translation>Steckbrücke auf den beiden linken Stiften</translation>
    </message>
    <message>
        <source>cap on the right two pins</source>
        <translation>Steckbrücke auf den beiden rechten Stiften</translation>
    </message>
    <message>
        <source>cap on the top two pins</source>
        <translation>Steckbrücke auf den beiden oberen Stiften</translation>
    </message>
    <message>
        <source>cap on the bottom two pins</source>
        <translation>Steckbrücke auf den beiden unteren Stiften</translation>
    </message>
    <message>
        <source>open, no cap</source>
        <translation>offen, keine Steckbrücke</translation>
    </message>
    <message>
        <source>Jumper</source>
        <translation>Jumper</translation>
    </message>
</context>
<context>
    <name>BoardPage</name>
    <message>
        <source>&amp;Pull-Up Configuration</source>
        <translation>&amp;Pull-up-Konfiguration</translation>
    </message>
    <message>
        <source>&amp;External Power</source>
        <translation>&amp;Externe Stromversorgung</translation>
    </message>
    <message>
        <source>&amp;USB Connector</source>
        <translation>&amp;USB-Anschluss</translation>
    </message>
    <message>
        <source>DC Input</source>
        <translation>Gleichspannungseingang</translation>
    </message>
    <message>
        <source>&amp;Digital/Counter Connector</source>
        <translation>&amp;Digital-/Zähleranschluss</translation>
    </message>
    <message>
        <source>LED Light</source>
        <translation>Leuchtdiode</translation>
    </message>
    <message>
        <source>Compact USB Connector</source>
        <translation>Kompakter USB-Anschluss</translation>
    </message>
    <message>
        <source>If you have ordered the -P version of this card you can use the provided external power supply for higher current capabilities. To do so, set the jumper position to VEXT and plug in power before plugging in the USB cable.</source>
        <translation>Wenn Sie die Ausführung -P dieser Karte bestellt haben, können Sie für eine höhere Strombelastbarkeit das mitgelieferte externe Netzteil verwenden. Stecken Sie dazu den Jumper in die Position VEXT und schließen Sie die Stromversorgung an, bevor Sie das USB-Kabel einstecken.</translation>
    </message>
    <message>
        <source>Each connector&apos;s digital bits can be pulled up or down, or left floating, when in input mode or tristated. For pull-ups (most common), install these jumpers in the +5V position. For pull-downs, install these jumpers in the GND position. For neither, remove these jumpers.</source>
        <translation>Die digitalen Leitungen jedes Steckverbinders lassen sich im Eingangsbetrieb oder im hochohmigen Zustand (Tristate) über Pull-up-Widerstände auf High oder über Pull-down-Widerstände auf Low ziehen oder offen lassen. Für Pull-ups (der häufigste Fall) stecken Sie diese Jumper in die Position +5V. Für Pull-downs stecken Sie diese Jumper in die Position GND. Für keines von beiden entfernen Sie diese Jumper.</translation>
    </message>
    <message>
        <source>The USB connector on this board is a USB type B socket.</source>
        <translation>Der USB-Anschluss dieser Karte ist eine USB-Buchse vom Typ B.</translation>
    </message>
    <message>
        <source>The digital pins are on these 50-pin headers.</source>
        <translation>Die digitalen Anschlüsse liegen auf diesen 50-poligen Stiftleisten.</translation>
    </message>
    <message>
        <source>LED indicates Power and Activity</source>
        <translation>Die Leuchtdiode zeigt Betriebsspannung und Aktivität an</translation>
    </message>
    <message>
        <source>DC Input power connector</source>
        <translation>Netzteilbuchse für die Gleichspannungsversorgung</translation>
    </message>
    <message>
        <source>This connector is linked to the USB interface to provide a compact interface within embedded devices.</source>
        <translation>Dieser Anschluss ist mit der USB-Schnittstelle verbunden und bietet eine platzsparende Schnittstelle für den Einbau in Embedded-Geräte.</translation>
    </message>
    <message>
        <source>Power jumper, VUSB at the top, VEXT at the bottom</source>
        <translation>Jumper der Stromversorgung, VUSB oben, VEXT unten</translation>
    </message>
    <message>
        <source>External Powered</source>
        <translation>Externe Versorgung</translation>
    </message>
    <message>
        <source>USB Bus Powered</source>
        <translation>Versorgung über USB</translation>
    </message>
    <message>
        <source>Pull-up jumper, +5V, PX and GND from left to right</source>
        <translation>Pull-up-Jumper, +5V, PX und GND von links nach rechts</translation>
    </message>
    <message>
        <source>Pulled Up</source>
        <translation>Pull-up</translation>
    </message>
    <message>
        <source>Pulled Down</source>
        <translation>Pull-down</translation>
    </message>
    <message>
        <source>Floating</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>H&amp;ow to use this program</source>
        <translation>&amp;So benutzen Sie dieses Programm</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>&amp;Technischer Support</translation>
    </message>
    <message>
        <source>between 8 am and 5 pm Pacific Time at (555) 014-7200</source>
        <translation>zwischen 8 und 17 Uhr pazifischer Zeit unter (555) 014-7200</translation>
    </message>
</context>
<context>
    <name>ExceptionReporter</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>HighlightMenu</name>
    <message>
        <source>&amp;Help</source>
        <extracomment>The main window&apos;s Help menu, before which the spots&apos; menus go.</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <translation>&amp;Kalibrierung</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>%1 %2 Series Settings Program</source>
        <extracomment>The heading of the instructions; %1 is the company&apos;s name, %2 the card&apos;s.</extracomment>
        <translation>Einstellprogramm für die Serie %1 %2</translation>
    </message>
    <message>
        <source>%1 %2 Settings Program</source>
        <translation>Einstellprogramm für %1 %2</translation>
    </message>
    <message>
        <source>{\b %1}\par\par\fs24
This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.\par\par
{\cf1\fs24\b Yellow circles} provide information on configuring jumpers and switches.\par\par
{\cf2\fs24\b Blue circles} are informational only. They provide information on standard and optional features of the product family.\par\par
{\cf3\fs24\b Red circles} handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the {\cf1 setup circles} (using the same settings) to configure this program, then perform the {\cf3 calibration circles}.\par\par
Mouse over the highlight circles to see configuration or information popups for {\cf1 setup}, {\cf2 features}, and {\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.\par\par
</source>
        <extracomment>Rich text (RTF): keep the groups in braces and the control words, translate the words they enclose. %1 is the heading.</extracomment>
        <translation>{\b %1}\par\par\fs24
Dieses Programm hilft Ihnen, die Options-Jumper und Einstellungen dieses Produkts zu konfigurieren. Halten Sie das Produkt bereit, wenn Sie dieses Programm zum ersten Mal verwenden.\par\par
{\cf1\fs24\b Gelbe Kreise} informieren darüber, wie Jumper und Schalter einzustellen sind.\par\par
{\cf2\fs24\b Blaue Kreise} dienen nur der Information. Sie beschreiben Standard- und Zusatzausstattung der Produktfamilie.\par\par
{\cf3\fs24\b Rote Kreise} betreffen die Kalibrierung und Einstellungen, für die das Gerät tatsächlich angesteuert werden muss. Starten Sie dieses Einstellprogramm erneut, sobald die Karte eingebaut ist. Gehen Sie die {\cf1 Einstellungskreise} noch einmal (mit denselben Einstellungen) durch, um dieses Programm zu konfigurieren, und führen Sie dann die {\cf3 Kalibrierungskreise} aus.\par\par
Zeigen Sie mit der Maus auf die Kreise, um Popup-Fenster mit Hinweisen zu {\cf1 Einstellungen}, {\cf2 Ausstattungsmerkmalen} und {\cf3 Kalibrierung} zu sehen. Klicken Sie auf einen Kreis, damit sein Popup-Fenster geöffnet bleibt. Sie können beliebig viele dieser Popup-Fenster gleichzeitig geöffnet lassen.\par\par
</translation>
    </message>
    <message>
        <source>{\fs32\b Note:} Make sure to set the jumpers for each option group \emdash  the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.\par\par
</source>
        <extracomment>Rich text (RTF), as the instructions before it.</extracomment>
        <translation>{\fs32\b Hinweis:} Setzen Sie die Jumper für jede Optionsgruppe \emdash  die Einstellmöglichkeiten sind für jeden Port gleich; dieses Programm zeigt die Einstellung nur einmal, Sie müssen sie aber für jede Optionsgruppe Ihres Geräts vornehmen.\par\par
</translation>
    </message>
    <message>
        <source>To see a list of %1 cards installed, click &quot;Display %1 Cards Installed&quot; under the File menu.\par\par
</source>
        <extracomment>Rich text (RTF), as the instructions before it; %1 is the card&apos;s name. The quoted command is the one in the File menu.</extracomment>
        <translation>Eine Liste der installierten %1-Karten zeigt der Befehl „Installierte %1-Karten anzeigen“ im Menü Datei.\par\par
</translation>
    </message>
    <message>
        <source>Instructions for Settings utility</source>
        <translation>Anleitung zum Einstellprogramm</translation>
    </message>
    <message>
        <source>How to use this program</source>
        <translation>So benutzen Sie dieses Programm</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Setup</source>
        <translation>Einrichtung</translation>
    </message>
</context>
<context>
    <name>TPCIForm</name>
    <message>
        <source>%1 Cards installed</source>
        <translation>Installierte %1-Karten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TPopupForm</name>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <source>&amp;File</source>
        <extracomment>The main window&apos;s File menu, by which the supporter finds it.</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Display %1 Cards Installed</source>
        <translation>Installierte %1-Karten anzeigen</translation>
    </message>
    <message>
        <source>%1 Series Settings Program</source>
        <translation>Einstellprogramm für die Serie %1</translation>
    </message>
    <message>
        <source>%1 Settings Program</source>
        <translation>Einstellprogramm für %1</translation>
    </message>
    <message>
        <source>No Card Found</source>
        <translation>Keine Karte gefunden</translation>
    </message>
    <message>
        <source>No %1 Series Card Found</source>
        <translation>Keine Karte der Serie %1 gefunden</translation>
    </message>
    <message>
        <source>No %1 Found</source>
        <translation>Keine %1-Karte gefunden</translation>
    </message>
    <message>
        <source>Error: calibration begun, but OnGetCalibString isn&apos;t assigned.</source>
        <translation>Fehler: Die Kalibrierung wurde begonnen, aber OnGetCalibString ist nicht zugewiesen.</translation>
    </message>
    <message>
        <source>OnGetCalibString Not Assigned</source>
        <translation>OnGetCalibString nicht zugewiesen</translation>
    </message>
    <message>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <translation>Totalausfall des A/D-Wandlers. Die Karte ist möglicherweise nicht eingebaut oder unter einer anderen Basisadresse installiert.</translation>
    </message>
    <message>
        <source>Total A/D failure</source>
        <translation>Totalausfall des A/D-Wandlers</translation>
    </message>
    <message>
        <source>Channel %1	%2</source>
        <extracomment>A line of the calibration readings: %1 is the channel&apos;s number, %2 its reading.</extracomment>
        <translation>Kanal %1	%2</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Not enough timers available</source>
        <translation>Nicht genügend Timer verfügbar</translation>
    </message>
</context>
<context>
    <name>TTechForm</name>
    <message>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.

In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
        <extracomment>%1 is the company&apos;s name, %2 when and where to call it.</extracomment>
        <translation>Es gibt mehrere Wege, technische Unterstützung zu erhalten. Am schnellsten ist es, die betreffenden Abschnitte des Handbuchs durchzusehen. Manche Fragen erfordern jedoch persönliche Hilfe, und %1 steht Ihnen dafür gern zur Verfügung. Bei allen Fragen zu Ihren Produkten erreichen Sie uns %2.

Damit wir Ihnen so gut und so schnell wie möglich helfen können, bitten wir Sie, bei Ihrem Anruf an Ihrem Computer zu sitzen und das Produkthandbuch von %1 sowie die Software-Master-CD bereitzuhalten.</translation>
    </message>
    <message>
        <source>Technical Support</source>
        <translation>Technischer Support</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
