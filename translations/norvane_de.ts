<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Norvane version %1</source>
        <comment>The window's caption; %1 is the program's version.</comment>
        <translation>Norvane Version %1</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>View</source>
        <comment>Opens the card's web page.</comment>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Double Click to change Network Settings</source>
        <translation>Doppelklick ändert die Netzwerkeinstellungen</translation>
    </message>
    <message>
        <source>&amp;Commission Cards…</source>
        <comment>The grid's menu; &quot;&amp;&quot; marks the access key.</comment>
        <translation>Karten in &amp;Betrieb nehmen…</translation>
    </message>
    <message>
        <source>&amp;Save List…</source>
        <translation>Liste &amp;speichern…</translation>
    </message>
    <message>
        <source>Comm&amp;ission Cards…</source>
        <comment>The title bar's system menu: an access key that its own commands (Restore, Move, Size, Minimize, Maximize, Close) leave free in this language.</comment>
        <translation>Karten in &amp;Betrieb nehmen…</translation>
    </message>
    <message>
        <source>Save &amp;List…</source>
        <comment>The title bar's system menu: an access key that its own commands (Restore, Move, Size, Minimize, Maximize, Close) leave free in this language.</comment>
        <translation>&amp;Liste speichern…</translation>
    </message>
    <message>
        <source>The list could not be written to %1</source>
        <comment>%1: the file chosen.</comment>
        <translation>Die Liste konnte nicht in %1 geschrieben werden</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Browser Error</source>
        <translation>Browserfehler</translation>
    </message>
    <message>
        <source>A system error occured.  The system may be busy.
Try openning the web page again, if this error occurs again
verify that the IP Address is accessable from your computer.  </source>
        <translation>Ein Systemfehler ist aufgetreten. Das System ist möglicherweise ausgelastet.
Öffnen Sie die Webseite erneut. Tritt dieser Fehler wieder auf,
prüfen Sie, ob die IP-Adresse von Ihrem Computer aus erreichbar ist.</translation>
    </message>
    <message>
        <source>IP</source>
        <comment>Grid column: the IP address.</comment>
        <translation>IP</translation>
    </message>
    <message>
        <source>SN</source>
        <comment>Grid column: the subnet mask.</comment>
        <translation>Maske</translation>
    </message>
    <message>
        <source>GW</source>
        <comment>Grid column: the default gateway.</comment>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Save List</source>
        <comment>The file box's title.</comment>
        <translation>Liste speichern</translation>
    </message>
    <message>
        <source>CSV</source>
        <comment>A kind of file in the file box; its patterns follow in brackets.</comment>
        <translation>CSV-Dateien</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>Configure IP Address</source>
        <translation>IP-Adresse konfigurieren</translation>
    </message>
    <message>
        <source>Cannot Send Setting</source>
        <translation>Einstellung kann nicht gesendet werden</translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation>MAC-Adresse:</translation>
    </message>
    <message>
        <source>Ethernet Configuration</source>
        <translation>Ethernet-Konfiguration</translation>
    </message>
    <message>
        <source>Set</source>
        <comment>Sends the settings to the card.</comment>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>IP Address: </source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>Subnetzmaske:</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>Standardgateway:</translation>
    </message>
    <message>
        <source>Primary DNS:</source>
        <translation>Primärer DNS:</translation>
    </message>
    <message>
        <source>Secondary DNS:</source>
        <translation>Sekundärer DNS:</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>Hostname:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kennwort:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Neues Kennwort:</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Kennwort ändern</translation>
    </message>
    <message>
        <source>On</source>
        <comment>DHCP on.</comment>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>DHCP off.</comment>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Norvane Help</source>
        <translation>Norvane-Hilfe</translation>
    </message>
    <message>
        <source>Norvane</source>
        <translation>Norvane</translation>
    </message>
    <message>
        <source>This software is used to configure the Tarvelle Ostrum and Tarvelle Voltmere Ethernet communication cards.</source>
        <translation>Mit dieser Software werden die Ethernet-Kommunikationskarten Tarvelle Ostrum und Tarvelle Voltmere konfiguriert.</translation>
    </message>
    <message>
        <source>Using Norvane</source>
        <translation>Norvane verwenden</translation>
    </message>
    <message>
        <source>When the program is started, it will scan your network for any device using an Anybus Ethernet card. Each device can be identified by its MAC Address. By double-clicking on one of the devices, you will bring up a window that will allow you to change the network details ( IP address, Subnet Mask, etc...) so that the device will work properly with your network.</source>
        <translation>Beim Start durchsucht das Programm Ihr Netzwerk nach allen Geräten mit einer Anybus-Ethernet-Karte. Jedes Gerät ist an seiner MAC-Adresse zu erkennen. Ein Doppelklick auf eines der Geräte öffnet ein Fenster, in dem Sie die Netzwerkeinstellungen (IP-Adresse, Subnetzmaske usw.) so ändern können, dass das Gerät in Ihrem Netzwerk richtig arbeitet.</translation>
    </message>
    <message>
        <source>It is recommended to turn DHCP off so that the address does not change when the unit is powered down.</source>
        <translation>Es wird empfohlen, DHCP auszuschalten, damit sich die Adresse nicht ändert, wenn das Gerät ausgeschaltet wird.</translation>
    </message>
    <message>
        <source>Tarvelle Ostrum</source>
        <translation>Tarvelle Ostrum</translation>
    </message>
    <message>
        <source>Tel: 555-0147</source>
        <translation>Tel.: 555-0147</translation>
    </message>
</context>
<context>
    <name>CommissionWindow</name>
    <message>
        <source>Commission Cards</source>
        <translation>Karten in Betrieb nehmen</translation>
    </message>
    <message>
        <source>F&amp;irst address</source>
        <comment>&quot;&amp;&quot; marks the access key; each must be unique in the window.</comment>
        <translation>&amp;Erste Adresse</translation>
    </message>
    <message>
        <source>Ste&amp;p</source>
        <translation>&amp;Schrittweite</translation>
    </message>
    <message>
        <source>&amp;Mask</source>
        <translation>&amp;Maske</translation>
    </message>
    <message>
        <source>&amp;Gateway</source>
        <translation>&amp;Gateway</translation>
    </message>
    <message>
        <source>DNS &amp;1</source>
        <translation>DNS &amp;1</translation>
    </message>
    <message>
        <source>DNS &amp;2</source>
        <translation>DNS &amp;2</translation>
    </message>
    <message>
        <source>Host &amp;names</source>
        <translation>&amp;Hostnamen</translation>
    </message>
    <message>
        <source>&amp;DHCP</source>
        <translation>&amp;DHCP</translation>
    </message>
    <message>
        <source>&amp;Fill</source>
        <translation>Aus&amp;füllen</translation>
    </message>
    <message>
        <source>&amp;Cards</source>
        <translation>&amp;Karten</translation>
    </message>
    <message>
        <source>Passwo&amp;rd</source>
        <translation>Kenn&amp;wort</translation>
    </message>
    <message>
        <source>C&amp;hange password</source>
        <translation>Kennwort ä&amp;ndern</translation>
    </message>
    <message>
        <source>New pa&amp;ssword</source>
        <translation>Ne&amp;ues Kennwort</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <source>S&amp;top Waiting</source>
        <translation>Warten &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Open Plan…</source>
        <translation>Plan &amp;öffnen…</translation>
    </message>
    <message>
        <source>Sa&amp;ve Plan…</source>
        <translation>Plan s&amp;peichern…</translation>
    </message>
    <message>
        <source>Assign as the&amp;y appear</source>
        <translation>Neue sofort &amp;zuweisen</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>Beobach&amp;ten</translation>
    </message>
    <message>
        <source>Save Res&amp;ults…</source>
        <translation>Ergebn&amp;isse…</translation>
    </message>
    <message>
        <source>Stop &amp;Watching</source>
        <translation>Beobach&amp;ten beenden</translation>
    </message>
    <message>
        <source>Clos&amp;e</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>MAC</source>
        <comment>Column heading.</comment>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Current IP</source>
        <translation>Aktuelle IP</translation>
    </message>
    <message>
        <source>New IP</source>
        <translation>Neue IP</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Host Name</source>
        <translation>Hostname</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>would change</source>
        <translation>würde ändern</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>unverändert</translation>
    </message>
    <message>
        <source>applied</source>
        <translation>übernommen</translation>
    </message>
    <message>
        <source>password sent</source>
        <translation>Kennwort gesendet</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>nicht gesendet</translation>
    </message>
    <message>
        <source>still different</source>
        <translation>weiterhin abweichend</translation>
    </message>
    <message>
        <source>gone</source>
        <comment>A card's result, and what a watch says of a card no longer heard.</comment>
        <translation>verschwunden</translation>
    </message>
    <message>
        <source>unchecked</source>
        <translation>nicht geprüft</translation>
    </message>
    <message>
        <source>not heard yet</source>
        <translation>noch keine Antwort</translation>
    </message>
    <message>
        <source>not sent: %1</source>
        <comment>%1 is the reason, in English.</comment>
        <translation>nicht gesendet: %1</translation>
    </message>
    <message>
        <source>%1 sent %2, reported %3</source>
        <comment>%1 is a setting's key, %2 the value sent, %3 the value the card reported.</comment>
        <translation>%1 gesendet %2, gemeldet %3</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>gesendet</translation>
    </message>
    <message>
        <source>answered with another new card: the order may not be the power-on order</source>
        <translation>zusammen mit einer weiteren neuen Karte geantwortet: die Reihenfolge ist vielleicht nicht die des Einschaltens</translation>
    </message>
    <message>
        <source>perhaps sent, not checked</source>
        <translation>vielleicht gesendet, nicht geprüft</translation>
    </message>
    <message>
        <source>sent, not checked</source>
        <translation>gesendet, nicht geprüft</translation>
    </message>
    <message>
        <source>not assigned: %1</source>
        <comment>%1 is the reason, in English.</comment>
        <translation>nicht zugewiesen: %1</translation>
    </message>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>back</source>
        <translation>wieder da</translation>
    </message>
    <message>
        <source>conflict: %1</source>
        <comment>%1 are the problems, in English.</comment>
        <translation>Konflikt: %1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <comment>%1 are the warnings, in English.</comment>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>MAC: %1, so no plan can name this card: untick it</source>
        <translation>MAC: %1, daher kann kein Plan diese Karte nennen: Haken entfernen</translation>
    </message>
    <message>
        <source>Tick the cards to fill first.</source>
        <translation>Zuerst die auszufüllenden Karten ankreuzen.</translation>
    </message>
    <message>
        <source>First address</source>
        <translation>Erste Adresse</translation>
    </message>
    <message>
        <source>Host names</source>
        <translation>Hostnamen</translation>
    </message>
    <message>
        <source>First address: type the address the first ticked card gets.</source>
        <translation>Erste Adresse: die Adresse eingeben, die die erste angekreuzte Karte erhält.</translation>
    </message>
    <message>
        <source>Step: '%1' is not a whole number from 1</source>
        <translation>Schrittweite: „%1“ ist keine ganze Zahl ab 1</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Übersprungen: %1</translation>
    </message>
    <message>
        <source>%1 has a password: type it in &quot;Password&quot;</source>
        <comment>%1 is the card's MAC; &quot;Password&quot; is the window's field.</comment>
        <translation>%1 hat ein Kennwort: im Feld „Kennwort“ eingeben</translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation>Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Sent %1 commands; waiting for the cards to answer</source>
        <translation>%1 Befehle gesendet; warte auf die Antworten der Karten</translation>
    </message>
    <message>
        <source>Waiting for %1</source>
        <comment>%1 are MACs.</comment>
        <translation>Warte auf %1</translation>
    </message>
    <message>
        <source>The plan cannot be read: %1. Nothing was changed.</source>
        <translation>Der Plan kann nicht gelesen werden: %1. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>line %1, %2: %3</source>
        <comment>%1 is the line's number, %2 where in it (in English), %3 what is wrong.</comment>
        <translation>Zeile %1, %2: %3</translation>
    </message>
    <message>
        <source>the file %1</source>
        <translation>die Datei %1</translation>
    </message>
    <message>
        <source>it names no card</source>
        <translation>er nennt keine Karte</translation>
    </message>
    <message>
        <source>Not heard by the scan: %1</source>
        <translation>Von der Suche nicht gehört: %1</translation>
    </message>
    <message>
        <source>Mend the values shown on their rows first: the plan would not read back.</source>
        <translation>Zuerst die in den Zeilen gezeigten Werte korrigieren: der Plan ließe sich nicht wieder einlesen.</translation>
    </message>
    <message>
        <source>Tick the cards to plan first.</source>
        <translation>Zuerst die zu planenden Karten ankreuzen.</translation>
    </message>
    <message>
        <source>The plan could not be written.</source>
        <translation>Der Plan konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The plan was saved, but norvane-cli apply refuses it until the conflicts shown in this window are mended.</source>
        <translation>Der Plan wurde gespeichert, aber norvane-cli apply lehnt ihn ab, bis die in diesem Fenster gezeigten Konflikte behoben sind.</translation>
    </message>
    <message>
        <source>The results could not be written.</source>
        <translation>Die Ergebnisse konnten nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Assign as they appear hands out addresses: untick DHCP.</source>
        <translation>„Neue sofort zuweisen“ vergibt Adressen: DHCP abwählen.</translation>
    </message>
    <message>
        <source>Assign as they appear hands out an address, mask, gateway and host name, not DNS: clear DNS 1 and DNS 2.</source>
        <translation>„Neue sofort zuweisen“ vergibt Adresse, Maske, Gateway und Hostname, aber kein DNS: DNS 1 und DNS 2 leeren.</translation>
    </message>
    <message>
        <source>Assign as they appear sends no new password: untick Change password.</source>
        <translation>„Neue sofort zuweisen“ sendet kein neues Kennwort: „Kennwort ändern“ abwählen.</translation>
    </message>
    <message>
        <source>Watching: %1</source>
        <comment>%1 are the counts.</comment>
        <translation>Beobachtung: %1</translation>
    </message>
    <message>
        <source>Watched: %1</source>
        <comment>%1 are the counts.</comment>
        <translation>Beobachtet: %1</translation>
    </message>
    <message>
        <source>%1 card</source>
        <translation>%1 Karte</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 Karten</translation>
    </message>
    <message>
        <source>%1 new</source>
        <translation>%1 neu</translation>
    </message>
    <message>
        <source>%1 assigned</source>
        <translation>%1 zugewiesen</translation>
    </message>
    <message>
        <source>%1 awaited</source>
        <translation>%1 erwartet</translation>
    </message>
    <message>
        <source>%1 gone</source>
        <translation>%1 verschwunden</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>not scanned now: %1</source>
        <comment>%1 are this computer's addresses.</comment>
        <translation>derzeit nicht durchsucht: %1</translation>
    </message>
    <message>
        <source>Open Plan</source>
        <comment>A file box's title.</comment>
        <translation>Plan öffnen</translation>
    </message>
    <message>
        <source>Save Plan</source>
        <translation>Plan speichern</translation>
    </message>
    <message>
        <source>Save Results</source>
        <translation>Ergebnisse speichern</translation>
    </message>
    <message>
        <source>Plans</source>
        <comment>A kind of file in the file boxes; its patterns follow in brackets.</comment>
        <translation>Pläne</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Aufzeichnungen</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
</context>
<context>
    <name>CommissionLibrary</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>card %1: %2</source>
        <translation>Karte %1: %2</translation>
    </message>
    <message>
        <source>%1 card</source>
        <translation>%1 Karte</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 Karten</translation>
    </message>
    <message>
        <source>%1 free address</source>
        <translation>%1 freie Adresse</translation>
    </message>
    <message>
        <source>%1 free addresses</source>
        <translation>%1 freie Adressen</translation>
    </message>
    <message>
        <source>%1 cell</source>
        <translation>%1 Zelle</translation>
    </message>
    <message>
        <source>%1 cells</source>
        <translation>%1 Zellen</translation>
    </message>
    <message>
        <source>%1 is held by %2</source>
        <comment>%1 is an address; %2 the cards (and this computer) that hold it.</comment>
        <translation>%1 ist belegt von %2</translation>
    </message>
    <message>
        <source>%1 and by this computer</source>
        <translation>%1 und von diesem Computer</translation>
    </message>
    <message>
        <source>MAC %1 is planned again (first on line %2)</source>
        <translation>MAC %1 ist erneut geplant (zuerst in Zeile %2)</translation>
    </message>
    <message>
        <source>no card reported MAC %1%2</source>
        <comment>%1 is the MAC; %2 is a hint in parentheses that starts with a space, or nothing.</comment>
        <translation>keine Karte meldete die MAC %1%2</translation>
    </message>
    <message>
        <source> (MACs are compared exactly: did you mean %1?)</source>
        <translation> (MACs werden genau verglichen: war %1 gemeint?)</translation>
    </message>
    <message>
        <source> (cards found: %1)</source>
        <translation> (gefundene Karten: %1)</translation>
    </message>
    <message>
        <source>%1 is the network address of its mask %2</source>
        <translation>%1 ist die Netzadresse seiner Maske %2</translation>
    </message>
    <message>
        <source>%1 is the broadcast address of its mask %2</source>
        <translation>%1 ist die Broadcast-Adresse seiner Maske %2</translation>
    </message>
    <message>
        <source>the gateway %1 lies outside the subnet %2/%3 of %4: the card could not reach it</source>
        <translation>das Gateway %1 liegt außerhalb des Subnetzes %2/%3 von %4: die Karte könnte es nicht erreichen</translation>
    </message>
    <message>
        <source>%1 is outside the subnet of %2/%3, where the card was heard: this computer needs an address there to reach it</source>
        <translation>%1 liegt außerhalb des Subnetzes von %2/%3, in dem die Karte gehört wurde: dieser Computer braucht dort eine Adresse, um sie zu erreichen</translation>
    </message>
    <message>
        <source>once the plan is applied, %1</source>
        <translation>nach Übernahme des Plans: %1</translation>
    </message>
    <message>
        <source>%1, and the plan leaves them as they are</source>
        <translation>%1, und der Plan lässt sie, wie sie sind</translation>
    </message>
    <message>
        <source>is empty</source>
        <comment>Follows &quot;its MAC&quot; or &quot;the value&quot;.</comment>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>card %1 is left out of the plan: its MAC %2, so no plan can name it</source>
        <translation>Karte %1 bleibt außerhalb des Plans: ihre MAC %2, daher kann kein Plan sie nennen</translation>
    </message>
    <message>
        <source>this computer's</source>
        <comment>Why an address was skipped; it follows the address.</comment>
        <translation>gehört diesem Computer</translation>
    </message>
    <message>
        <source>the gateway</source>
        <comment>Why an address was skipped; it follows the address.</comment>
        <translation>ist das Gateway</translation>
    </message>
    <message>
        <source>a network address</source>
        <comment>Why an address was skipped; it follows the address.</comment>
        <translation>ist eine Netzadresse</translation>
    </message>
    <message>
        <source>a broadcast address</source>
        <comment>Why an address was skipped; it follows the address.</comment>
        <translation>ist eine Broadcast-Adresse</translation>
    </message>
    <message>
        <source>held by %1</source>
        <comment>Why an address was skipped; it follows the address. %1 is a card's MAC.</comment>
        <translation>belegt von %1</translation>
    </message>
    <message>
        <source>the range %1-%2 has %3 for %4</source>
        <comment>%1 and %2 are addresses; %3 &quot;N free addresses&quot;, %4 &quot;N cards&quot;.</comment>
        <translation>der Bereich %1-%2 hat %3 für %4</translation>
    </message>
    <message>
        <source>the range is used up</source>
        <translation>der Bereich ist aufgebraucht</translation>
    </message>
    <message>
        <source>host name pattern: '}' at %1 closes no placeholder</source>
        <translation>Hostnamen-Muster: '}' bei %1 schließt keinen Platzhalter</translation>
    </message>
    <message>
        <source>host name pattern: the placeholder at %1 is neither {n} nor {n:0W} (W a width from 1 to 9)</source>
        <translation>Hostnamen-Muster: der Platzhalter bei %1 ist weder {n} noch {n:0W} (W eine Breite von 1 bis 9)</translation>
    </message>
    <message>
        <source>host name pattern '%1' makes '%2', which %3</source>
        <translation>Hostnamen-Muster '%1' ergibt '%2', und dieser Name %3</translation>
    </message>
    <message>
        <source>the card's host name %1, so it cannot be sent back</source>
        <translation>der Hostname der Karte %1, daher kann er nicht zurückgesendet werden</translation>
    </message>
    <message>
        <source>%1 reports a password, and none was given for it</source>
        <translation>%1 meldet ein Passwort, und keines wurde dafür angegeben</translation>
    </message>
    <message>
        <source>could not send from %1: %2</source>
        <translation>konnte nicht von %1 senden: %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <comment>Where in a plan; %1 is a column's number or name.</comment>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>character %1</source>
        <comment>Where in a line; %1 is the character's place.</comment>
        <translation>Zeichen %1</translation>
    </message>
    <message>
        <source>header</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <source>is larger than any plan of cards can be</source>
        <translation>ist größer, als ein Plan von Karten sein kann</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>no MAC: every row names its card</source>
        <translation>keine MAC: jede Zeile nennt ihre Karte</translation>
    </message>
    <message>
        <source>unknown column '%1' (a plan has %2)%3</source>
        <translation>unbekannte Spalte '%1' (ein Plan hat %2)%3</translation>
    </message>
    <message>
        <source>; cells are separated by ','</source>
        <translation>; Zellen werden durch ',' getrennt</translation>
    </message>
    <message>
        <source>empty: a plan starts with a header row</source>
        <translation>leer: ein Plan beginnt mit einer Kopfzeile</translation>
    </message>
    <message>
        <source>column '%1' stands twice</source>
        <translation>Spalte '%1' steht doppelt</translation>
    </message>
    <message>
        <source>no mac column: every row names its card</source>
        <translation>keine Spalte mac: jede Zeile nennt ihre Karte</translation>
    </message>
    <message>
        <source>%1 where the header has %2</source>
        <translation>%1, wo die Kopfzeile %2 hat</translation>
    </message>
    <message>
        <source>given twice in one object</source>
        <translation>zweimal in einem Objekt angegeben</translation>
    </message>
    <message>
        <source>the value %1</source>
        <comment>%1 says why, such as &quot;contains a control character&quot;.</comment>
        <translation>der Wert %1</translation>
    </message>
    <message>
        <source>'%1' is neither on nor off</source>
        <translation>'%1' ist weder on noch off</translation>
    </message>
    <message>
        <source>'%1' is not a dotted-decimal IPv4 address</source>
        <translation>'%1' ist keine IPv4-Adresse in Punktschreibweise</translation>
    </message>
    <message>
        <source>'%1' is not a subnet mask</source>
        <translation>'%1' ist keine Subnetzmaske</translation>
    </message>
    <message>
        <source>a quote inside a cell that does not start with one</source>
        <translation>ein Anführungszeichen in einer Zelle, die nicht mit einem beginnt</translation>
    </message>
    <message>
        <source>a quoted cell is never closed</source>
        <translation>eine Zelle in Anführungszeichen wird nie geschlossen</translation>
    </message>
    <message>
        <source>text after a quoted cell's closing quote%1</source>
        <translation>Text nach dem schließenden Anführungszeichen einer Zelle%1</translation>
    </message>
    <message>
        <source>a plan in JSON is an array of objects: '[' is expected</source>
        <translation>ein Plan in JSON ist ein Array von Objekten: '[' wird erwartet</translation>
    </message>
    <message>
        <source>',' or ']' is expected after an object</source>
        <translation>nach einem Objekt wird ',' oder ']' erwartet</translation>
    </message>
    <message>
        <source>text after the array</source>
        <translation>Text nach dem Array</translation>
    </message>
    <message>
        <source>an object '{' is expected</source>
        <translation>ein Objekt '{' wird erwartet</translation>
    </message>
    <message>
        <source>a member name in quotes is expected</source>
        <translation>ein Elementname in Anführungszeichen wird erwartet</translation>
    </message>
    <message>
        <source>':' is expected after a member name</source>
        <translation>nach einem Elementnamen wird ':' erwartet</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; must be a string or null</source>
        <translation>der Wert von &quot;%1&quot; muss eine Zeichenkette oder null sein</translation>
    </message>
    <message>
        <source>',' or '}' is expected after a member</source>
        <translation>nach einem Element wird ',' oder '}' erwartet</translation>
    </message>
    <message>
        <source>a string is never closed</source>
        <translation>eine Zeichenkette wird nie geschlossen</translation>
    </message>
    <message>
        <source>a control character inside a string</source>
        <translation>ein Steuerzeichen in einer Zeichenkette</translation>
    </message>
    <message>
        <source>an unknown escape in a string</source>
        <translation>eine unbekannte Escape-Sequenz in einer Zeichenkette</translation>
    </message>
    <message>
        <source>a low surrogate without its high one</source>
        <translation>ein niedriges Surrogat ohne sein hohes</translation>
    </message>
    <message>
        <source>a high surrogate without its low one</source>
        <translation>ein hohes Surrogat ohne sein niedriges</translation>
    </message>
    <message>
        <source>\u must be followed by four hex digits</source>
        <translation>auf \u müssen vier Hexadezimalziffern folgen</translation>
    </message>
    <message>
        <source>contains ';', which separates the command's fields</source>
        <translation>enthält ';', das die Felder des Befehls trennt</translation>
    </message>
    <message>
        <source>contains a character outside 7-bit ASCII, which would reach the card as '?'</source>
        <translation>enthält ein Zeichen außerhalb von 7-Bit-ASCII, das die Karte als '?' erreichen würde</translation>
    </message>
    <message>
        <source>contains a control character</source>
        <comment>Follows a subject such as &quot;the value&quot; or &quot;its MAC&quot;.</comment>
        <translation>enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>starts or ends with a space, which the card's reply would not show</source>
        <translation>beginnt oder endet mit einem Leerzeichen, das die Antwort der Karte nicht zeigen würde</translation>
    </message>
    <message>
        <source>is %1 characters long, and a card keeps %2 at most</source>
        <translation>ist %1 Zeichen lang, und eine Karte behält höchstens %2</translation>
    </message>
</context>
<context>
    <name>UnsendableSetting</name>
    <message>
        <source>Character %1 of the %2, %3, is %4.</source>
        <comment>%1: the position; %2: the field (below); %3: the character and its code; %4: what is wrong with it (below).</comment>
        <translation>Zeichen %1 %2, %3, ist %4.</translation>
    </message>
    <message>
        <source>Character %1 of the %2 is %3.</source>
        <comment>%1: the position; %2: the field (below); %3: what is wrong with it (below).</comment>
        <translation>Zeichen %1 %2 ist %3.</translation>
    </message>
    <message>
        <source>The host name is %1 characters long, and a card keeps %2 at most.</source>
        <translation>Der Hostname ist %1 Zeichen lang; eine Karte speichert höchstens %2.</translation>
    </message>
    <message>
        <source>Nothing has been sent.</source>
        <translation>Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>host name</source>
        <comment>The field, as it stands in &quot;Character %1 of the %2&quot;.</comment>
        <translation>des Hostnamens</translation>
    </message>
    <message>
        <source>password</source>
        <comment>The field, as it stands in &quot;Character %1 of the %2&quot;.</comment>
        <translation>des Kennworts</translation>
    </message>
    <message>
        <source>new password</source>
        <comment>The field, as it stands in &quot;Character %1 of the %2&quot;.</comment>
        <translation>des neuen Kennworts</translation>
    </message>
    <message>
        <source>a semicolon, which would end the field early in the command</source>
        <comment>What is wrong with the character, as it stands after &quot;is&quot;.</comment>
        <translation>ein Semikolon, das das Feld im Befehl vorzeitig beenden würde</translation>
    </message>
    <message>
        <source>outside 7-bit ASCII and would reach the card as &quot;?&quot;</source>
        <comment>What is wrong with the character, as it stands after &quot;is&quot;.</comment>
        <translation>außerhalb von 7-Bit-ASCII und käme bei der Karte als „?“ an</translation>
    </message>
    <message>
        <source>a control character, which cannot be sent to the card</source>
        <comment>What is wrong with the character, as it stands after &quot;is&quot;.</comment>
        <translation>ein Steuerzeichen, das nicht an die Karte gesendet werden kann</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Cards found</source>
        <comment>The main window's grid.</comment>
        <translation>Gefundene Karten</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>The Commission Cards window's status line.</comment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Included</source>
        <comment>The heading of the Commission Cards list's tick column.</comment>
        <translation>Einbezogen</translation>
    </message>
    <message>
        <source>ticked</source>
        <translation>angekreuzt</translation>
    </message>
    <message>
        <source>not ticked</source>
        <translation>nicht angekreuzt</translation>
    </message>
    <message>
        <source>%1, part %2 of %3</source>
        <comment>One box of an address entry: %1 the entry's name, %2 the box's number, %3 the number of boxes.</comment>
        <translation>%1, Teil %2 von %3</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <comment>A spin edit: %1 its name, %2 its unit.</comment>
        <translation>%1, in %2</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>A spin edit without a name: %1 its unit.</comment>
        <translation>in %1</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>A spin edit's arrow button.</comment>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>A spin edit's arrow button.</comment>
        <translation>Ab</translation>
    </message>
</context>
</TS>
