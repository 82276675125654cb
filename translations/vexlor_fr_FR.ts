<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BiosUpgradeDialog</name>
    <message>
        <source>BiosUpgrade</source>
        <translation>Mise à jour du BIOS</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Upgrading the printer BIOS, it will take about 1 minute, please wait..&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mise à jour du BIOS de l&apos;imprimante, environ 1 minute, veuillez patienter..&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HeightSystem</name>
    <message>
        <source>Height System</source>
        <translation>Système de hauteur</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Detector Height:</source>
        <translation>Hauteur du détecteur :</translation>
    </message>
    <message>
        <source>Head to Paper:</source>
        <translation>Tête–support :</translation>
    </message>
    <message>
        <source>X Positon:</source>
        <translation>Position X :</translation>
    </message>
    <message>
        <source>Z Axis Speed：</source>
        <translation>Vitesse axe Z :</translation>
    </message>
    <message>
        <source>Paper Thick：</source>
        <translation>Épaisseur support :</translation>
    </message>
    <message>
        <source>Y Position：</source>
        <translation>Position Y :</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Print History</source>
        <translation>Historique d&apos;impression</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Print Date</source>
        <translation>Date impr.</translation>
    </message>
    <message>
        <source>Print Time</source>
        <translation>Heure impr.</translation>
    </message>
    <message>
        <source>Printed Len(m)</source>
        <translation>Long. imprimée (m)</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>KDVexlor</name>
    <message>
        <source>Off line</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Control Settings</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrage</translation>
    </message>
    <message>
        <source>Print Settings</source>
        <translation>Config. impression</translation>
    </message>
    <message>
        <source>Print Heads</source>
        <translation>Têtes d&apos;impression</translation>
    </message>
    <message>
        <source>Factory Config</source>
        <translation>Config. usine</translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>Message : %1</translation>
    </message>
    <message>
        <source>keep wet operation failed.</source>
        <translation>échec de l&apos;humidification des têtes.</translation>
    </message>
    <message>
        <source>Print heads have been kept wet.</source>
        <translation>Les têtes d&apos;impression sont maintenues humides.</translation>
    </message>
    <message>
        <source>Print heads has left tray.</source>
        <translation>Les têtes d&apos;impression ont quitté la station.</translation>
    </message>
    <message>
        <source>A job is printing. Stop the print and quit?
No keeps the printer working.</source>
        <translation>Un travail est en cours d&apos;impression. Arrêter l&apos;impression et quitter ?
Non laisse l&apos;imprimante continuer.</translation>
    </message>
    <message>
        <source>A calibration image is printing. Stop the print and quit?
No keeps the printer working.</source>
        <translation>Une image de calibrage est en cours d&apos;impression. Arrêter l&apos;impression et quitter ?
Non laisse l&apos;imprimante continuer.</translation>
    </message>
    <message>
        <source>The printer is carrying out a command. Stop it and quit?
No keeps the printer working.</source>
        <translation>L&apos;imprimante exécute une commande. L&apos;arrêter et quitter ?
Non laisse l&apos;imprimante continuer.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>KDVexlorClass</name>
    <message>
        <source>KDVexlor</source>
        <translation>KDVexlor</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Au repos</translation>
    </message>
    <message>
        <source>Neg.Pressure</source>
        <translation>Dépression</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/icon/colorModule.png&quot;/&gt;Colors:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/icon/colorModule.png&quot;/&gt;Couleurs :&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/icon/whitemodule.png&quot;/&gt;White:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/icon/whitemodule.png&quot;/&gt;Blanc :&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Heater(℃)</source>
        <translation>Chauffage(℃)</translation>
    </message>
    <message>
        <source>Media:</source>
        <translation>Support :</translation>
    </message>
    <message>
        <source>Ink Box:</source>
        <translation>Réservoir :</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Miriam Fixed&apos;; font-size:10pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Miriam Fixed&apos;; font-size:10pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Quick Print</source>
        <translation>Impression rapide</translation>
    </message>
    <message>
        <source>Quick Setting</source>
        <translation>Réglage rapide</translation>
    </message>
    <message>
        <source>Car Speed:</source>
        <translation>Vitesse chariot :</translation>
    </message>
    <message>
        <source>Print Direction:</source>
        <translation>Sens d&apos;impression :</translation>
    </message>
    <message>
        <source>Height Speed</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Medium Speed</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Low Speed</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Uni-Forward</source>
        <translation>Uni-aller</translation>
    </message>
    <message>
        <source>Bidi-Forward</source>
        <translation>Bidi-aller</translation>
    </message>
    <message>
        <source>Uni-Reverse</source>
        <translation>Uni-retour</translation>
    </message>
    <message>
        <source>Bidi-Reverse</source>
        <translation>Bidi-retour</translation>
    </message>
    <message>
        <source>Pager Header:</source>
        <translation>En-tête de page :</translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation>Marge :</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Pass:</source>
        <translation>Passes :</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Avance :</translation>
    </message>
    <message>
        <source>1Pass</source>
        <translation>1 passe</translation>
    </message>
    <message>
        <source>2Pass</source>
        <translation>2 passes</translation>
    </message>
    <message>
        <source>3Pass</source>
        <translation>3 passes</translation>
    </message>
    <message>
        <source>4Pass</source>
        <translation>4 passes</translation>
    </message>
    <message>
        <source>5Pass</source>
        <translation>5 passes</translation>
    </message>
    <message>
        <source>6Pass</source>
        <translation>6 passes</translation>
    </message>
    <message>
        <source>7Pass</source>
        <translation>7 passes</translation>
    </message>
    <message>
        <source>8Pass</source>
        <translation>8 passes</translation>
    </message>
    <message>
        <source>9Pass</source>
        <translation>9 passes</translation>
    </message>
    <message>
        <source>10Pass</source>
        <translation>10 passes</translation>
    </message>
    <message>
        <source>11Pass</source>
        <translation>11 passes</translation>
    </message>
    <message>
        <source>12Pass</source>
        <translation>12 passes</translation>
    </message>
    <message>
        <source>13Pass</source>
        <translation>13 passes</translation>
    </message>
    <message>
        <source>14Pass</source>
        <translation>14 passes</translation>
    </message>
    <message>
        <source>15Pass</source>
        <translation>15 passes</translation>
    </message>
    <message>
        <source>16Pass</source>
        <translation>16 passes</translation>
    </message>
    <message>
        <source>17Pass</source>
        <translation>17 passes</translation>
    </message>
    <message>
        <source>18Pass</source>
        <translation>18 passes</translation>
    </message>
    <message>
        <source>19Pass</source>
        <translation>19 passes</translation>
    </message>
    <message>
        <source>20Pass</source>
        <translation>20 passes</translation>
    </message>
    <message>
        <source>21Pass</source>
        <translation>21 passes</translation>
    </message>
    <message>
        <source>22Pass</source>
        <translation>22 passes</translation>
    </message>
    <message>
        <source>23Pass</source>
        <translation>23 passes</translation>
    </message>
    <message>
        <source>24Pass</source>
        <translation>24 passes</translation>
    </message>
    <message>
        <source>25Pass</source>
        <translation>25 passes</translation>
    </message>
    <message>
        <source>26Pass</source>
        <translation>26 passes</translation>
    </message>
    <message>
        <source>27Pass</source>
        <translation>27 passes</translation>
    </message>
    <message>
        <source>28Pass</source>
        <translation>28 passes</translation>
    </message>
    <message>
        <source>29Pass</source>
        <translation>29 passes</translation>
    </message>
    <message>
        <source>30Pass</source>
        <translation>30 passes</translation>
    </message>
    <message>
        <source>Use File Settings </source>
        <translation>Réglages du fichier </translation>
    </message>
    <message>
        <source>Return to Y origin </source>
        <translation>Retour à l&apos;origine Y </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Suppr.</translation>
    </message>
    <message>
        <source>Delete After Print</source>
        <translation>Suppression auto</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Dimensions(m)</source>
        <translation>Dimensions(m)</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Coul.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <source>Productivity:</source>
        <translation>Productivité :</translation>
    </message>
</context>
<context>
    <name>MachinePageRules</name>
    <message>
        <source>Machine commands are refused while a print is running.</source>
        <translation>Les commandes de la machine sont refusées pendant une impression.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>PrinterDriver</name>
    <message>
        <source>Printer driver library not found: no path given.</source>
        <translation>Bibliothèque du pilote d&apos;imprimante introuvable : aucun chemin indiqué.</translation>
    </message>
    <message>
        <source>Printer driver library %1 cannot be loaded: %2</source>
        <translation>Impossible de charger la bibliothèque du pilote d&apos;imprimante %1 : %2</translation>
    </message>
    <message>
        <source>Printer driver library %1 lacks the function(s) %2; the printer stays offline.</source>
        <translation>La bibliothèque du pilote d&apos;imprimante %1 ne contient pas la ou les fonctions %2 ; l&apos;imprimante reste hors ligne.</translation>
    </message>
</context>
<context>
    <name>QAbout</name>
    <message>
        <source>No Printer</source>
        <translation>Aucune imprimante</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Change to</source>
        <translation>Passer à</translation>
    </message>
    <message>
        <source>PrinterHead: %1

</source>
        <translation>Tête d&apos;impression : %1

</translation>
    </message>
    <message>
        <source>Head Count: %1

</source>
        <translation>Nombre de têtes : %1

</translation>
    </message>
    <message>
        <source>Colors: %1

</source>
        <translation>Couleurs : %1

</translation>
    </message>
    <message>
        <source>DO NOT found Printer driver!

Please setup correct driver first.</source>
        <translation>Pilote d&apos;imprimante INTROUVABLE !

Veuillez d&apos;abord installer le bon pilote.</translation>
    </message>
    <message>
        <source>XQVexlor</source>
        <translation>XQVexlor</translation>
    </message>
    <message>
        <source>The printer could not be set up: %1 was not saved.
%2</source>
        <translation>L&apos;imprimante n&apos;a pas pu être configurée : %1 n&apos;a pas été enregistré.
%2</translation>
    </message>
    <message>
        <source>Please restart the software to make the change take effect.</source>
        <translation>Veuillez redémarrer le logiciel pour appliquer la modification.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>Nbre</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Export Tips</source>
        <translation>Conseils d&apos;export</translation>
    </message>
    <message>
        <source>Excel is not detected, the export file will be saved as txt format.</source>
        <translation>Excel n&apos;est pas détecté, le fichier exporté sera enregistré au format txt.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Export alarm log file failed</source>
        <translation>Échec de l&apos;export du journal des alarmes</translation>
    </message>
    <message>
        <source>Export Finished</source>
        <translation>Export terminé</translation>
    </message>
    <message>
        <source>Open the exported file?       </source>
        <translation>Ouvrir le fichier exporté ?       </translation>
    </message>
    <message>
        <source>Export log failed</source>
        <translation>Échec de l&apos;export du journal</translation>
    </message>
    <message>
        <source>Export log successfully</source>
        <translation>Journal exporté avec succès</translation>
    </message>
    <message>
        <source>%1feet</source>
        <translation>%1feet</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1m</translation>
    </message>
</context>
<context>
    <name>QErrorString</name>
    <message>
        <source>error code is exception.</source>
        <translation>code d&apos;erreur anormal.</translation>
    </message>
    <message>
        <source>--unknown error code</source>
        <translation>--code d&apos;erreur inconnu</translation>
    </message>
    <message>
        <source>
--</source>
        <translation>
--</translation>
    </message>
    <message>
        <source>
--Err: System has an error!</source>
        <translation>
--Err : Le système a rencontré une erreur !</translation>
    </message>
    <message>
        <source>
--Err: PC memory allocation is failed.</source>
        <translation>
--Err : Échec de l&apos;allocation mémoire du PC.</translation>
    </message>
    <message>
        <source>
--Err: RIP file&apos;s resolution is not supported.</source>
        <translation>
--Err : Résolution du fichier RIP non prise en charge.</translation>
    </message>
    <message>
        <source>
--Err: The color&apos;s count of Image is not supported.</source>
        <translation>
--Err : Nombre de couleurs de l&apos;image non pris en charge.</translation>
    </message>
    <message>
        <source>
--Err: Image is out of range.
Please check the size of the image, Margin and pageHeader of printing.</source>
        <translation>
--Err : L&apos;image dépasse la zone d&apos;impression.
Vérifiez la taille de l&apos;image, la marge et l&apos;en-tête de page de l&apos;impression.</translation>
    </message>
    <message>
        <source>
--Err: Printing be terminated.</source>
        <translation>
--Err : Impression interrompue.</translation>
    </message>
    <message>
        <source>
--Err: Belt will be printed outside the media, Please reset the belt width or space with the image.</source>
        <translation>
--Err : La bande sera imprimée hors du support, veuillez redéfinir la largeur de la bande ou l&apos;espace avec l&apos;image.</translation>
    </message>
    <message>
        <source>
--Err: RIP file can&apos;t be opened.</source>
        <translation>
--Err : Impossible d&apos;ouvrir le fichier RIP.</translation>
    </message>
    <message>
        <source>
--Err: RIP file has an error.</source>
        <translation>
--Err : Le fichier RIP contient une erreur.</translation>
    </message>
    <message>
        <source>
--Alarm: Carriage collision protector is still worked.</source>
        <translation>
--Alarme : Le capteur anticollision du chariot est toujours déclenché.</translation>
    </message>
    <message>
        <source>
--Alarm: Printer is being manual operation status.</source>
        <translation>
--Alarme : L&apos;imprimante est en mode manuel.</translation>
    </message>
    <message>
        <source>
--Alarm: Media flatten roller is not on rear position.</source>
        <translation>
--Alarme : Le rouleau aplanisseur n&apos;est pas en position arrière.</translation>
    </message>
    <message>
        <source>
--Alarm: Process liquor shower is not in position.</source>
        <translation>
--Alarme : La rampe de liquide de traitement n&apos;est pas en position.</translation>
    </message>
    <message>
        <source>
--Alarm: Pressing machine is not in position.</source>
        <translation>
--Alarme : Le presseur n&apos;est pas en position.</translation>
    </message>
    <message>
        <source>
--Alarm: The front media flatness sensor is signaled.</source>
        <translation>
--Alarme : Le capteur de planéité avant du support est déclenché.</translation>
    </message>
    <message>
        <source>
--Alarm: The rear media flatness sensor is signaled.</source>
        <translation>
--Alarme : Le capteur de planéité arrière du support est déclenché.</translation>
    </message>
    <message>
        <source>
--Alarm: The media feed mode is not in auto status.</source>
        <translation>
--Alarme : Le mode d&apos;avance du support n&apos;est pas en automatique.</translation>
    </message>
    <message>
        <source>
--Alarm: Carriage height value has an exception.</source>
        <translation>
--Alarme : Valeur anormale de la hauteur du chariot.</translation>
    </message>
    <message>
        <source>
--Alarm: No media can be fed.</source>
        <translation>
--Alarme : Aucun support ne peut avancer.</translation>
    </message>
    <message>
        <source>
--Alarm: No media can be Rolled back.</source>
        <translation>
--Alarme : Aucun support ne peut être rembobiné.</translation>
    </message>
    <message>
        <source>
--Alarm: printer is enforced into manual operation status--No media can be Rolled back.</source>
        <translation>
--Alarme : l&apos;imprimante est forcée en mode manuel--Aucun support ne peut être rembobiné.</translation>
    </message>
    <message>
        <source>
--Alarm: --.</source>
        <translation>
--Alarme : --.</translation>
    </message>
    <message>
        <source>
--Alarm: Belt cleaning sink is not in position.</source>
        <translation>
--Alarme : Le bac de nettoyage du tapis n&apos;est pas en position.</translation>
    </message>
    <message>
        <source>
--Err: Head control board&apos;s initialization parameter has an error.</source>
        <translation>
--Err : Paramètre d&apos;initialisation erroné de la carte de commande des têtes.</translation>
    </message>
    <message>
        <source>
--Err: Head control board&apos;s initialization is failed.</source>
        <translation>
--Err : Échec de l&apos;initialisation de la carte de commande des têtes.</translation>
    </message>
    <message>
        <source>
--Err: Setting Head control board Printing parameter is failed.</source>
        <translation>
--Err : Échec du réglage des paramètres d&apos;impression de la carte de commande des têtes.</translation>
    </message>
    <message>
        <source>
--Err: Setting Head control board working mode is failed.</source>
        <translation>
--Err : Échec du réglage du mode de travail de la carte de commande des têtes.</translation>
    </message>
    <message>
        <source>
--Err: Print Head command is failed. -- of HCB</source>
        <translation>
--Err : Échec de la commande des têtes d&apos;impression. -- de la HCB</translation>
    </message>
    <message>
        <source>
--Err: Peripherals control board&apos;s Initialization is failed.</source>
        <translation>
--Err : Échec de l&apos;initialisation de la carte des périphériques.</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: carriage up and down.</source>
        <translation>
--Err : Échec de la commande de la carte des périphériques. 
--Act : montée et descente du chariot.</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: press ink.</source>
        <translation>
--Err : Échec de la commande de la carte des périphériques. 
--Act : purge d&apos;encre.</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: wipe head.</source>
        <translation>
--Err : Échec de la commande de la carte des périphériques. 
--Act : essuyage des têtes.</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: keeping wet.</source>
        <translation>
--Err : Échec de la commande de la carte des périphériques. 
--Act : humidification.</translation>
    </message>
    <message>
        <source>
--Err: Command of Peripherals control board is failed. 
--Act: reading Peripherals status.</source>
        <translation>
--Err : Échec de la commande de la carte des périphériques. 
--Act : lecture de l&apos;état des périphériques.</translation>
    </message>
    <message>
        <source>
--Err: Command of Peripherals control board is failed. 
--Act: degas OnOff.</source>
        <translation>
--Err : Échec de la commande de la carte des périphériques. 
--Act : marche/arrêt du dégazage.</translation>
    </message>
    <message>
        <source>
--Err: Command of Peripherals control board is failed. 
--Act: belt heater OnOff.</source>
        <translation>
--Err : Échec de la commande de la carte des périphériques. 
--Act : marche/arrêt du chauffage du tapis.</translation>
    </message>
    <message>
        <source>
--Err: Command of Peripherals control board is failed. 
--Act: belt Cleaning OnOff.</source>
        <translation>
--Err : Échec de la commande de la carte des périphériques. 
--Act : marche/arrêt du nettoyage du tapis.</translation>
    </message>
    <message>
        <source>
--Err: Command of Peripherals control board is failed. 
--Act: brush whirl OnOff.</source>
        <translation>
--Err : Échec de la commande de la carte des périphériques. 
--Act : marche/arrêt de la rotation de la brosse.</translation>
    </message>
    <message>
        <source>
--Err: Command of Peripherals control board is failed. 
--Act: setting Work mode.</source>
        <translation>
--Err : Échec de la commande de la carte des périphériques. 
--Act : réglage du mode de travail.</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: Spraying process liquor.</source>
        <translation>
--Err : Échec de la commande de la carte des périphériques. 
--Act : pulvérisation du liquide de traitement.</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: pressing.</source>
        <translation>
--Err : Échec de la commande de la carte des périphériques. 
--Act : pressage.</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: resetting negative Pressure.</source>
        <translation>
--Err : Échec de la commande de la carte des périphériques. 
--Act : réinitialisation de la dépression.</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: belt dryer OnOff.</source>
        <translation>
--Err : Échec de la commande de la carte des périphériques. 
--Act : marche/arrêt du sécheur du tapis.</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: Reading the status of carriage Collision protector.</source>
        <translation>
--Err : Échec de la commande de la carte des périphériques. 
--Act : lecture de l&apos;état de l&apos;anticollision du chariot.</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: Reseting the signal of Collision protector.</source>
        <translation>
--Err : Échec de la commande de la carte des périphériques. 
--Act : réinitialisation du signal d&apos;anticollision.</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: reading PCB&apos;s working mode.</source>
        <translation>
--Err : Échec de la commande de la carte des périphériques. 
--Act : lecture du mode de travail de la carte.</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: reading Peripherals Limit switch.</source>
        <translation>
--Err : Échec de la commande de la carte des périphériques. 
--Act : lecture des fins de course des périphériques.</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: reading carriage height.</source>
        <translation>
--Err : Échec de la commande de la carte des périphériques. 
--Act : lecture de la hauteur du chariot.</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: flatten roller OnOff.</source>
        <translation>
--Err : Échec de la commande de la carte des périphériques. 
--Act : marche/arrêt du rouleau aplanisseur.</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: Reading flatten roller&apos;s status.</source>
        <translation>
--Err : Échec de la commande de la carte des périphériques. 
--Act : lecture de l&apos;état du rouleau aplanisseur.</translation>
    </message>
    <message>
        <source>
--Err:</source>
        <translation>
--Err :</translation>
    </message>
    <message>
        <source>
--Err: Moving system&apos;s initialization is failed.</source>
        <translation>
--Err : Échec de l&apos;initialisation du système de déplacement.</translation>
    </message>
    <message>
        <source>
--Err: Moving system&apos;s initialization parameter has an error.</source>
        <translation>
--Err : Paramètre d&apos;initialisation erroné du système de déplacement.</translation>
    </message>
    <message>
        <source>
--Err: Motor servo driver&apos;s resetting is failed.</source>
        <translation>
--Err : Échec de la réinitialisation du variateur du servomoteur.</translation>
    </message>
    <message>
        <source>
--Err: The movement command is failed.</source>
        <translation>
--Err : Échec de la commande de déplacement.</translation>
    </message>
    <message>
        <source>
--Err: The command of IsHome is failed.</source>
        <translation>
--Err : Échec de la commande IsHome.</translation>
    </message>
    <message>
        <source>
--Err: The command of getting motor&apos;s position is failed.</source>
        <translation>
--Err : Échec de la lecture de la position du moteur.</translation>
    </message>
    <message>
        <source>
--Err: The command of reading the Status of Carriage height limit switch is failed.</source>
        <translation>
--Err : Échec de la lecture de l&apos;état du fin de course de hauteur du chariot.</translation>
    </message>
    <message>
        <source>
--Err: The movement of Carriage up and down is failed.</source>
        <translation>
--Err : Échec de la montée ou descente du chariot.</translation>
    </message>
    <message>
        <source>
--Err: The movement is interrupted.</source>
        <translation>
--Err : Le déplacement a été interrompu.</translation>
    </message>
    <message>
        <source>
--Err: The data transfer card&apos;s initialization is failed.</source>
        <translation>
--Err : Échec de l&apos;initialisation de la carte de transfert de données.</translation>
    </message>
    <message>
        <source>
--Alarm: The safety door is not closed.</source>
        <translation>
--Alarme : La porte de sécurité n&apos;est pas fermée.</translation>
    </message>
    <message>
        <source>
--Err: The data engine module&apos;s initialization is failed.</source>
        <translation>
--Err : Échec de l&apos;initialisation du module moteur de données.</translation>
    </message>
    <message>
        <source>
--Err: The data engine module_0&apos;s creating is failed.</source>
        <translation>
--Err : Échec de la création du module moteur de données 0.</translation>
    </message>
    <message>
        <source>
--Err: The data engine module_1&apos;s creating is failed.</source>
        <translation>
--Err : Échec de la création du module moteur de données 1.</translation>
    </message>
    <message>
        <source>
--Err: The data Processing has an error.</source>
        <translation>
--Err : Erreur lors du traitement des données.</translation>
    </message>
</context>
<context>
    <name>QHeadparameter_Konica</name>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Régler</translation>
    </message>
    <message>
        <source>Adjust Voltage</source>
        <translation>Ajuster tension</translation>
    </message>
    <message>
        <source>Base Voltage</source>
        <translation>Tension de base</translation>
    </message>
    <message>
        <source>Reading temperature...</source>
        <translation>Lecture de la température...</translation>
    </message>
    <message>
        <source>Writing temperature...</source>
        <translation>Écriture de la température...</translation>
    </message>
    <message>
        <source>Reading Voltage offset...</source>
        <translation>Lecture du décalage de tension...</translation>
    </message>
    <message>
        <source>Writing Voltage adjust value...</source>
        <translation>Écriture de l&apos;ajustement de tension...</translation>
    </message>
    <message>
        <source>unknown error code</source>
        <translation>code d&apos;erreur inconnu</translation>
    </message>
    <message>
        <source>Temperature writing is successfully.</source>
        <translation>Température écrite avec succès.</translation>
    </message>
    <message>
        <source>Temperature writing is failed!--%1</source>
        <translation>Échec de l&apos;écriture de la température !--%1</translation>
    </message>
    <message>
        <source>Voltage writing is successfully.</source>
        <translation>Tension écrite avec succès.</translation>
    </message>
    <message>
        <source>Voltage writing is failed!--%1</source>
        <translation>Échec de l&apos;écriture de la tension !--%1</translation>
    </message>
    <message>
        <source>Temperature reading is failed!--%1</source>
        <translation>Échec de la lecture de la température !--%1</translation>
    </message>
    <message>
        <source>Temperature reading is successfully.</source>
        <translation>Température lue avec succès.</translation>
    </message>
    <message>
        <source>Temperature reading is failed! --return Value is abnormal!</source>
        <translation>Échec de la lecture de la température ! --valeur renvoyée anormale !</translation>
    </message>
    <message>
        <source>some heads temperature is abnormal!</source>
        <translation>température anormale sur certaines têtes !</translation>
    </message>
    <message>
        <source>Voltage reading is failed!--%1</source>
        <translation>Échec de la lecture de la tension !--%1</translation>
    </message>
    <message>
        <source>Voltage reading is successfully.</source>
        <translation>Tension lue avec succès.</translation>
    </message>
    <message>
        <source>Voltage reading is failed, --return Value is abnormal!</source>
        <translation>Échec de la lecture de la tension, --valeur renvoyée anormale !</translation>
    </message>
    <message>
        <source>Some heads voltage can&apos;t be read! --return Value is abnormal!</source>
        <translation>Tension illisible sur certaines têtes ! --valeur renvoyée anormale !</translation>
    </message>
</context>
<context>
    <name>QHeightSystem</name>
    <message>
        <source>Measure height...</source>
        <translation>Mesure de la hauteur...</translation>
    </message>
    <message>
        <source>measuring height is finished.</source>
        <translation>mesure de la hauteur terminée.</translation>
    </message>
    <message>
        <source>measuring height is failed.</source>
        <translation>échec de la mesure de la hauteur.</translation>
    </message>
    <message>
        <source>Measuring height is refused while a print is running.</source>
        <translation>La mesure de la hauteur est refusée pendant une impression.</translation>
    </message>
</context>
<context>
    <name>QHistory</name>
    <message>
        <source>Printed Len(feet)</source>
        <translation>Long. imprimée (feet)</translation>
    </message>
    <message>
        <source>Printed Len(m)</source>
        <translation>Long. imprimée (m)</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Export Tips</source>
        <translation>Conseils d&apos;export</translation>
    </message>
    <message>
        <source>Excel is not detected, the export file will be saved as text-based format.</source>
        <translation>Excel n&apos;est pas détecté, le fichier exporté sera enregistré au format texte.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export Finished</source>
        <translation>Export terminé</translation>
    </message>
    <message>
        <source>Open the exported file?       </source>
        <translation>Ouvrir le fichier exporté ?       </translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Échec de l&apos;export</translation>
    </message>
    <message>
        <source>The history could not be saved as
%1

%2</source>
        <translation>L&apos;historique n&apos;a pas pu être enregistré sous
%1

%2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No File
Selected</source>
        <translation>Aucun fichier
sélectionné</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>File
Not Exist</source>
        <translation>Fichier
inexistant</translation>
    </message>
    <message>
        <source>File
Can&apos;t Open</source>
        <translation>Fichier
illisible</translation>
    </message>
    <message>
        <source>Resolution
Error</source>
        <translation>Erreur de
résolution</translation>
    </message>
    <message>
        <source>Color count
Error</source>
        <translation>Erreur du nombre
de couleurs</translation>
    </message>
    <message>
        <source>Preivew
Auto Off</source>
        <translation>Aperçu
désactivé auto</translation>
    </message>
</context>
<context>
    <name>QPrinterConfig_Konica</name>
    <message>
        <source>pass</source>
        <translation>pass</translation>
    </message>
    <message>
        <source>Cleaning spray is enabled.</source>
        <translation>Jet de nettoyage activé.</translation>
    </message>
    <message>
        <source>Cleaning spray is disabled.</source>
        <translation>Jet de nettoyage désactivé.</translation>
    </message>
    <message>
        <source>Cleaning spray command is failed.
%1</source>
        <translation>Échec de la commande du jet de nettoyage.
%1</translation>
    </message>
    <message>
        <source>unknown error code</source>
        <translation>code d&apos;erreur inconnu</translation>
    </message>
    <message>
        <source>The board data could not be read from the printer; nothing was written to it.</source>
        <translation>Les données de la carte n&apos;ont pas pu être lues sur l&apos;imprimante ; rien n&apos;y a été écrit.</translation>
    </message>
    <message>
        <source>The board data could not be written to the printer.</source>
        <translation>Les données de la carte n&apos;ont pas pu être écrites sur l&apos;imprimante.</translation>
    </message>
    <message>
        <source>The UV lamp status could not be read from the printer; the lamps were left as they are.</source>
        <translation>L&apos;état des lampes UV n&apos;a pas pu être lu sur l&apos;imprimante ; les lampes sont restées telles quelles.</translation>
    </message>
    <message>
        <source>The UV lamp status could not be written to the printer.</source>
        <translation>L&apos;état des lampes UV n&apos;a pas pu être écrit sur l&apos;imprimante.</translation>
    </message>
    <message>
        <source>The service colours could not be sent to the printer; they were not saved.</source>
        <translation>Les couleurs de service n&apos;ont pas pu être envoyées à l&apos;imprimante ; elles n&apos;ont pas été enregistrées.</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Couche</translation>
    </message>
    <message>
        <source>Ink Type</source>
        <translation>Type d&apos;encre</translation>
    </message>
    <message>
        <source>Layer%1</source>
        <translation>Couche%1</translation>
    </message>
</context>
<context>
    <name>QPrinterControl_Kenica</name>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Carriage is moving</source>
        <translation>Le chariot se déplace</translation>
    </message>
    <message>
        <source>Belt or beam is moving</source>
        <translation>Le tapis ou le portique se déplace</translation>
    </message>
    <message>
        <source>carriage height is adjusting...</source>
        <translation>réglage de la hauteur du chariot...</translation>
    </message>
    <message>
        <source>unknown error code</source>
        <translation>code d&apos;erreur inconnu</translation>
    </message>
    <message>
        <source>Carriage motion is finished.</source>
        <translation>Déplacement du chariot terminé.</translation>
    </message>
    <message>
        <source>Carriage motion is failed.
%1</source>
        <translation>Le mouvement du chariot n&apos;a pas abouti.
%1</translation>
    </message>
    <message>
        <source>Belt motion is finished.</source>
        <translation>Déplacement du tapis terminé.</translation>
    </message>
    <message>
        <source>Belt motion is failed.
%1</source>
        <translation>Échec du déplacement du tapis.
%1</translation>
    </message>
    <message>
        <source>Carriage is Lifted upmost.</source>
        <translation>Chariot levé au maximum.</translation>
    </message>
    <message>
        <source>Carriage lifting is failed.
%1</source>
        <translation>Échec de la levée du chariot.
%1</translation>
    </message>
    <message>
        <source>Carriage is lifted downmost.</source>
        <translation>Chariot abaissé au minimum.</translation>
    </message>
    <message>
        <source>measuring media is finished.</source>
        <translation>mesure du support terminée.</translation>
    </message>
    <message>
        <source>measuring media is failed.
%1</source>
        <translation>échec de la mesure du support.
%1</translation>
    </message>
    <message>
        <source>Heads auto clean is finished.</source>
        <translation>Nettoyage automatique des têtes terminé.</translation>
    </message>
    <message>
        <source>Heads auto clean is failed.
%1</source>
        <translation>Échec du nettoyage automatique des têtes.
%1</translation>
    </message>
    <message>
        <source>Ink pressing is finished.</source>
        <translation>Purge d&apos;encre terminée.</translation>
    </message>
    <message>
        <source>Ink pressing is failed.
%1</source>
        <translation>La purge d&apos;encre n&apos;a pas abouti.
%1</translation>
    </message>
    <message>
        <source>Heads wiping is finished.</source>
        <translation>Essuyage des têtes terminé.</translation>
    </message>
    <message>
        <source>Heads wiping is failed.
%1</source>
        <translation>L&apos;essuyage des têtes n&apos;a pas abouti.
%1</translation>
    </message>
    <message>
        <source>Loading ink successfully.</source>
        <translation>Chargement de l&apos;encre réussi.</translation>
    </message>
    <message>
        <source>Loading ink is failed.
%1</source>
        <translation>Échec du chargement de l&apos;encre.
%1</translation>
    </message>
    <message>
        <source>Set step speed finished.</source>
        <translation>Vitesse d&apos;avance réglée.</translation>
    </message>
    <message>
        <source>Set step speed failed.
%1</source>
        <translation>Échec du réglage de la vitesse d&apos;avance.
%1</translation>
    </message>
</context>
<context>
    <name>QPrinterParamSetting_Konica</name>
    <message>
        <source>Left Offset</source>
        <translation>Décalage gauche</translation>
    </message>
    <message>
        <source>Right Offset</source>
        <translation>Décalage droit</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Group1-2  </source>
        <translation>Groupe1-2  </translation>
    </message>
    <message>
        <source>Group2-3</source>
        <translation>Groupe2-3</translation>
    </message>
    <message>
        <source>Group%1-%2</source>
        <translation>Groupe%1-%2</translation>
    </message>
    <message>
        <source>The step could not be revised.</source>
        <translation>L&apos;avance n&apos;a pas pu être corrigée.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Start to print calibration image: %1</source>
        <translation>Début de l&apos;impression de la mire de calibrage : %1</translation>
    </message>
    <message>
        <source>Start Calibration printing...</source>
        <translation>Début de l&apos;impression de calibrage...</translation>
    </message>
    <message>
        <source>Calibration printing is finished successfully.</source>
        <translation>Impression de calibrage terminée avec succès.</translation>
    </message>
    <message>
        <source>Calibration printing was terminated.</source>
        <translation>Impression de calibrage interrompue.</translation>
    </message>
    <message>
        <source>Calibration printing is failed.</source>
        <translation>Échec de l&apos;impression de calibrage.</translation>
    </message>
    <message>
        <source>Calibration printing is refused while a print is running.</source>
        <translation>L&apos;impression de calibrage est refusée pendant une impression.</translation>
    </message>
</context>
<context>
    <name>QPrnFileXMLParser</name>
    <message>
        <source>The job list could not be read and was kept as %1; starting with an empty list.</source>
        <translation>La liste des travaux n&apos;a pas pu être lue et a été conservée sous %1 ; démarrage avec une liste vide.</translation>
    </message>
    <message>
        <source>The job list is larger than %1 MB and was kept as %2; starting with an empty list.</source>
        <translation>La liste des travaux dépasse %1 Mo et a été conservée sous %2 ; démarrage avec une liste vide.</translation>
    </message>
    <message>
        <source>The job list is not a regular file and was kept as %1; starting with an empty list.</source>
        <translation>La liste des travaux n&apos;est pas un fichier ordinaire et a été conservée sous %1 ; démarrage avec une liste vide.</translation>
    </message>
    <message>
        <source>Some entries of the job list could not be read; the list as found was kept as %1.</source>
        <translation>Certaines entrées de la liste des travaux n&apos;ont pas pu être lues ; la liste telle que trouvée a été conservée sous %1.</translation>
    </message>
    <message>
        <source>the job-list file was not loaded</source>
        <translation>le fichier de la liste des travaux n&apos;a pas été chargé</translation>
    </message>
    <message>
        <source>The oldest finished jobs (%1) were moved to %2 to keep the job list under %3 MB.</source>
        <translation>Les travaux terminés les plus anciens (%1) ont été déplacés vers %2 pour que la liste des travaux reste sous %3 Mo.</translation>
    </message>
</context>
<context>
    <name>QQuickPrint</name>
    <message>
        <source>Move to top</source>
        <translation>Placer en haut</translation>
    </message>
    <message>
        <source>Move to bottom</source>
        <translation>Placer en bas</translation>
    </message>
    <message>
        <source>Move to previous</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move to next</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Estimated ink</source>
        <translation>Encre estimée</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Print start failed.</source>
        <translation>Échec du démarrage de l&apos;impression.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Off line</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Au repos</translation>
    </message>
    <message>
        <source>On line</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>  Print</source>
        <translation>  Lancer</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Impression...</translation>
    </message>
    <message>
        <source>  Pause</source>
        <translation>  Pause</translation>
    </message>
    <message>
        <source>Start to print: %1</source>
        <translation>Début de l&apos;impression : %1</translation>
    </message>
    <message>
        <source>  Resume</source>
        <translation>  Reprise</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Printing is paused.</source>
        <translation>Impression en pause.</translation>
    </message>
    <message>
        <source>Printing is Resumed.</source>
        <translation>Impression reprise.</translation>
    </message>
    <message>
        <source>Terminating...</source>
        <translation>Arrêt en cours...</translation>
    </message>
    <message>
        <source>Completing...</source>
        <translation>Finalisation...</translation>
    </message>
    <message>
        <source>Calibrating...</source>
        <translation>Calibrage...</translation>
    </message>
    <message>
        <source>Printing was terminated.</source>
        <translation>Impression interrompue.</translation>
    </message>
    <message>
        <source>Printing was completed.</source>
        <translation>Impression terminée.</translation>
    </message>
    <message>
        <source>Printing was terminated(printed: %1m).</source>
        <translation>Impression interrompue (imprimé : %1m).</translation>
    </message>
    <message>
        <source>Printing was completed(printed: %1m).</source>
        <translation>Impression terminée (imprimé : %1m).</translation>
    </message>
    <message>
        <source>Dimensions(ft)</source>
        <translation>Dimensions(ft)</translation>
    </message>
    <message>
        <source>Dimensions(m)</source>
        <translation>Dimensions(m)</translation>
    </message>
    <message>
        <source>Vexlor</source>
        <translation>Vexlor</translation>
    </message>
    <message>
        <source>A file with same name is already opened:

%1</source>
        <translation>Un fichier du même nom est déjà ouvert :

%1</translation>
    </message>
    <message>
        <source>This file name cannot be kept in the job list:

%1</source>
        <translation>Ce nom de fichier ne peut pas être conservé dans la liste des travaux :

%1</translation>
    </message>
    <message>
        <source>XQVexlor</source>
        <translation>XQVexlor</translation>
    </message>
    <message>
        <source>Files can not be deleted when printing.</source>
        <translation>Impossible de supprimer des fichiers pendant l&apos;impression.</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected files?</source>
        <translation>Voulez-vous vraiment supprimer les fichiers sélectionnés ?</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Ouvrir des fichiers</translation>
    </message>
    <message>
        <source>Rip File (*.prn *.prt)</source>
        <translation>Fichier RIP (*.prn *.prt)</translation>
    </message>
    <message>
        <source>Edtimated Ink</source>
        <translation>Encre estimée</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source>Negatvie pressure too low!</source>
        <translation>Dépression trop faible !</translation>
    </message>
    <message>
        <source>Negatvie pressure too high!</source>
        <translation>Dépression trop forte !</translation>
    </message>
    <message>
        <source>Ink box outage!</source>
        <translation>Réservoir d&apos;encre vide !</translation>
    </message>
    <message>
        <source>Failed to read liquid level for ink box!</source>
        <translation>Échec de la lecture du niveau du réservoir d&apos;encre !</translation>
    </message>
    <message>
        <source>Ink box overflow!</source>
        <translation>Débordement du réservoir d&apos;encre !</translation>
    </message>
    <message>
        <source>Waste ink tank overflow!</source>
        <translation>Débordement du bac d&apos;encre usagée !</translation>
    </message>
    <message>
        <source>Belt deviation detected!</source>
        <translation>Déviation du tapis détectée !</translation>
    </message>
    <message>
        <source>Gas shortage!</source>
        <translation>Manque d&apos;air comprimé !</translation>
    </message>
    <message>
        <source>Uneven media detected!</source>
        <translation>Support non plan détecté !</translation>
    </message>
    <message>
        <source>Safety door opened!</source>
        <translation>Porte de sécurité ouverte !</translation>
    </message>
    <message>
        <source>The winder tension rail halted on the up position, no paper or limitation switch error!</source>
        <translation>Le bras de tension de l&apos;enrouleur s&apos;est arrêté en position haute : pas de papier ou défaut de fin de course !</translation>
    </message>
    <message>
        <source>Step backward button is pressed in printing!</source>
        <translation>Bouton d&apos;avance arrière appuyé pendant l&apos;impression !</translation>
    </message>
    <message>
        <source>The internal winder driver is out of order!</source>
        <translation>Le variateur de l&apos;enrouleur interne est en panne !</translation>
    </message>
    <message>
        <source>The external winder driver is out of order!</source>
        <translation>Le variateur de l&apos;enrouleur externe est en panne !</translation>
    </message>
    <message>
        <source>The media might have been rolled into sink!</source>
        <translation>Le support a peut-être été entraîné dans le bac !</translation>
    </message>
    <message>
        <source>The media has been pulled up by rewinder, carriage collision might be caused!</source>
        <translation>Le support a été soulevé par l&apos;enrouleur, risque de collision du chariot !</translation>
    </message>
    <message>
        <source>Step forward button is pressed in printing!</source>
        <translation>Bouton d&apos;avance avant appuyé pendant l&apos;impression !</translation>
    </message>
    <message>
        <source>Step driver error detected, please restart the printer!</source>
        <translation>Erreur du variateur d&apos;avance détectée, veuillez redémarrer l&apos;imprimante !</translation>
    </message>
    <message>
        <source>The winder sensor detects the media is running out, please check the media and then reboot the printer!</source>
        <translation>Le capteur de l&apos;enrouleur détecte la fin du support, vérifiez le support puis redémarrez l&apos;imprimante !</translation>
    </message>
    <message>
        <source>Car collision detected!</source>
        <translation>Collision du chariot détectée !</translation>
    </message>
    <message>
        <source>can&apos;t be concatenated due to different image width</source>
        <translation>ne peut pas être enchaîné : largeur d&apos;image différente</translation>
    </message>
    <message>
        <source>can&apos;t be concatenated due to different X resolution</source>
        <translation>ne peut pas être enchaîné : résolution X différente</translation>
    </message>
    <message>
        <source>can&apos;t be concatenated due to different Y resolution</source>
        <translation>ne peut pas être enchaîné : résolution Y différente</translation>
    </message>
    <message>
        <source>can&apos;t be concatenated due to different print mode</source>
        <translation>ne peut pas être enchaîné : mode d&apos;impression différent</translation>
    </message>
    <message>
        <source>The printer is not ready, please retry later.</source>
        <translation>L&apos;imprimante n&apos;est pas prête, veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Failed to open the file.</source>
        <translation>Échec de l&apos;ouverture du fichier.</translation>
    </message>
    <message>
        <source>Failed to read the file.</source>
        <translation>Échec de la lecture du fichier.</translation>
    </message>
    <message>
        <source>The resolution is not supported.</source>
        <translation>Résolution non prise en charge.</translation>
    </message>
    <message>
        <source>The color count is not correct.</source>
        <translation>Nombre de couleurs incorrect.</translation>
    </message>
    <message>
        <source>The margin or image width is out of print scope.</source>
        <translation>La marge ou la largeur d&apos;image dépasse la zone d&apos;impression.</translation>
    </message>
    <message>
        <source>Failed to initialize print task.</source>
        <translation>Échec de l&apos;initialisation de la tâche d&apos;impression.</translation>
    </message>
    <message>
        <source>Machine movements are refused while a print is running.</source>
        <translation>Les déplacements de la machine sont refusés pendant une impression.</translation>
    </message>
    <message>
        <source>Failed to open calibration file.</source>
        <translation>Échec de l&apos;ouverture du fichier de calibrage.</translation>
    </message>
    <message>
        <source>Failed to parse calibration file.</source>
        <translation>Échec de l&apos;analyse du fichier de calibrage.</translation>
    </message>
    <message>
        <source>Failed to pump print data.</source>
        <translation>Échec de l&apos;envoi des données d&apos;impression.</translation>
    </message>
    <message>
        <source>Failed to prepare pumping data.</source>
        <translation>Échec de la préparation de l&apos;envoi des données.</translation>
    </message>
    <message>
        <source>Failed to open the RIP file.</source>
        <translation>Échec de l&apos;ouverture du fichier RIP.</translation>
    </message>
    <message>
        <source>Failed to read the RIP file.</source>
        <translation>Échec de la lecture du fichier RIP.</translation>
    </message>
    <message>
        <source>Failed to map the RIP file.</source>
        <translation>Échec du mappage du fichier RIP.</translation>
    </message>
    <message>
        <source>The printer is in motion, please retry later.</source>
        <translation>L&apos;imprimante est en mouvement, veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>The printer is in OFFLINE mode.</source>
        <translation>L&apos;imprimante est HORS LIGNE.</translation>
    </message>
    <message>
        <source>Failed to transmit pass data to printhead board.</source>
        <translation>Échec de l&apos;envoi des données de passe à la carte des têtes.</translation>
    </message>
    <message>
        <source>Failed to print pass on printhead board.</source>
        <translation>Échec de l&apos;impression de la passe sur la carte des têtes.</translation>
    </message>
    <message>
        <source>Car collision detected.</source>
        <translation>Collision du chariot détectée.</translation>
    </message>
    <message>
        <source>Car moving was failed when printing.</source>
        <translation>Échec du déplacement du chariot pendant l&apos;impression.</translation>
    </message>
    <message>
        <source>Car resume position is not correct.</source>
        <translation>Position de reprise du chariot incorrecte.</translation>
    </message>
    <message>
        <source>Failed to initialize the car motor.</source>
        <translation>Échec de l&apos;initialisation du moteur du chariot.</translation>
    </message>
    <message>
        <source>Failed to move car.</source>
        <translation>Échec du déplacement du chariot.</translation>
    </message>
    <message>
        <source>Failed to read the home state of car</source>
        <translation>Échec de la lecture de la position d&apos;origine du chariot</translation>
    </message>
    <message>
        <source>Failed to read the car height.</source>
        <translation>Échec de la lecture de la hauteur du chariot.</translation>
    </message>
    <message>
        <source>Failed to read the car collision status.</source>
        <translation>Échec de la lecture de l&apos;état d&apos;anticollision du chariot.</translation>
    </message>
    <message>
        <source>Failed to set car height.</source>
        <translation>Échec du réglage de la hauteur du chariot.</translation>
    </message>
    <message>
        <source>Print height check failed, please lift down and up the carriage to confirm the height.</source>
        <translation>Échec du contrôle de la hauteur d&apos;impression, descendez puis remontez le chariot pour confirmer la hauteur.</translation>
    </message>
    <message>
        <source>Failed to initialize the step motor.</source>
        <translation>Échec de l&apos;initialisation du moteur d&apos;avance.</translation>
    </message>
    <message>
        <source>Failed to step belt.</source>
        <translation>Échec de l&apos;avance du tapis.</translation>
    </message>
    <message>
        <source>Failed to initialize the head board.</source>
        <translation>Échec de l&apos;initialisation de la carte des têtes.</translation>
    </message>
    <message>
        <source>Failed to set the print parameter for the head board</source>
        <translation>Échec du réglage des paramètres d&apos;impression de la carte des têtes</translation>
    </message>
    <message>
        <source>Failed to set work mode for the head board.</source>
        <translation>Échec du réglage du mode de travail de la carte des têtes.</translation>
    </message>
    <message>
        <source>Failed to communicate with the head board.</source>
        <translation>Échec de la communication avec la carte des têtes.</translation>
    </message>
    <message>
        <source>Failed to initialize the peripheral board.</source>
        <translation>Échec de l&apos;initialisation de la carte des périphériques.</translation>
    </message>
    <message>
        <source>Failed to connect to the peripheral board, </source>
        <translation>Échec de la connexion à la carte des périphériques, </translation>
    </message>
    <message>
        <source>Failed to set work mode for peripherial board.</source>
        <translation>Échec du réglage du mode de travail de la carte des périphériques.</translation>
    </message>
    <message>
        <source>BIOS upgrade failed.</source>
        <translation>Échec de la mise à jour du BIOS.</translation>
    </message>
    <message>
        <source>Uneven media detected.</source>
        <translation>Support non plan détecté.</translation>
    </message>
    <message>
        <source>Feed mode is not auto.</source>
        <translation>Le mode d&apos;avance n&apos;est pas automatique.</translation>
    </message>
    <message>
        <source>Failed to press ink.</source>
        <translation>Échec de la purge d&apos;encre.</translation>
    </message>
    <message>
        <source>Failed to wipe head.</source>
        <translation>Échec de l&apos;essuyage des têtes.</translation>
    </message>
    <message>
        <source>Failed to keep wet.</source>
        <translation>Échec de l&apos;humidification.</translation>
    </message>
    <message>
        <source>Failed to read the printer status.</source>
        <translation>Échec de la lecture de l&apos;état de l&apos;imprimante.</translation>
    </message>
    <message>
        <source>Failed to switch the degass.</source>
        <translation>Échec de la commutation du dégazage.</translation>
    </message>
    <message>
        <source>Failed to switch the belt heater.</source>
        <translation>Échec de la commutation du chauffage du tapis.</translation>
    </message>
    <message>
        <source>Failed to switch the belt clean.</source>
        <translation>Échec de la commutation du nettoyage du tapis.</translation>
    </message>
    <message>
        <source>Failed to switch the belt dryer.</source>
        <translation>Échec de la commutation du sécheur du tapis.</translation>
    </message>
    <message>
        <source>Failed to switch the brush.</source>
        <translation>Échec de la commutation de la brosse.</translation>
    </message>
    <message>
        <source>Failed to set negative presure.</source>
        <translation>Échec du réglage de la dépression.</translation>
    </message>
    <message>
        <source>Failed to read the ON/OFF status.</source>
        <translation>Échec de la lecture de l&apos;état MARCHE/ARRÊT.</translation>
    </message>
    <message>
        <source>Failed to read the limit switches.</source>
        <translation>Échec de la lecture des fins de course.</translation>
    </message>
    <message>
        <source>Failed to switch the flat roller.</source>
        <translation>Échec de la commutation du rouleau aplanisseur.</translation>
    </message>
    <message>
        <source>Failed to read the flat roller status.</source>
        <translation>Échec de la lecture de l&apos;état du rouleau aplanisseur.</translation>
    </message>
    <message>
        <source>The safety door is opened.</source>
        <translation>La porte de sécurité est ouverte.</translation>
    </message>
    <message>
        <source>The print travel is out of scope, please check the margin or image width.</source>
        <translation>La course d&apos;impression dépasse la zone, vérifiez la marge ou la largeur d&apos;image.</translation>
    </message>
    <message>
        <source>Failed to set rewinder status.</source>
        <translation>Échec du réglage de l&apos;état de l&apos;enrouleur.</translation>
    </message>
    <message>
        <source>The press roller is not ready.</source>
        <translation>Le rouleau presseur n&apos;est pas prêt.</translation>
    </message>
    <message>
        <source>Connected to printer successfully.</source>
        <translation>Connexion à l&apos;imprimante réussie.</translation>
    </message>
    <message>
        <source>the printer turns into OFFLINE mode.</source>
        <translation>l&apos;imprimante passe HORS LIGNE.</translation>
    </message>
    <message>
        <source>Updating the printer firmware, it will take about 1 minute, please wait...</source>
        <translation>Mise à jour du micrologiciel de l&apos;imprimante, environ 1 minute, veuillez patienter...</translation>
    </message>
    <message>
        <source>Firmware updating failed, please contact technical support.</source>
        <translation>Échec de la mise à jour du micrologiciel, veuillez contacter le support technique.</translation>
    </message>
    <message>
        <source>Firmware updating completed, current version: %1.</source>
        <translation>Mise à jour du micrologiciel terminée, version actuelle : %1.</translation>
    </message>
    <message>
        <source>Pause button on machine was pressed.</source>
        <translation>Le bouton Pause de la machine a été appuyé.</translation>
    </message>
    <message>
        <source>Pause button on machine was released.</source>
        <translation>Le bouton Pause de la machine a été relâché.</translation>
    </message>
    <message>
        <source> Printing was terminated(printed: %1m).</source>
        <translation> Impression interrompue (imprimé : %1m).</translation>
    </message>
    <message>
        <source>Alarm: </source>
        <translation>Alarme : </translation>
    </message>
    <message>
        <source>No. %1</source>
        <translation>N° %1</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source> ink tank outage!</source>
        <translation> réservoir d&apos;encre vide !</translation>
    </message>
    <message>
        <source>Channel %1 ink supplying time out!</source>
        <translation>Délai d&apos;alimentation en encre dépassé sur le canal %1 !</translation>
    </message>
    <message>
        <source>Unknown alarm type: %1</source>
        <translation>Type d&apos;alarme inconnu : %1</translation>
    </message>
    <message>
        <source>Unknown error: %1</source>
        <translation>Erreur inconnue : %1</translation>
    </message>
    <message>
        <source>

Please clear the alarm and then press OK to continue...  </source>
        <translation>

Veuillez effacer l&apos;alarme puis appuyer sur OK pour continuer...  </translation>
    </message>
    <message>
        <source>Printer alarm</source>
        <translation>Alarme imprimante</translation>
    </message>
    <message>
        <source>The alarm was cleared by user.</source>
        <translation>L&apos;alarme a été effacée par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Printing was completed(printed: %1ft).</source>
        <translation>Impression terminée (imprimé : %1ft).</translation>
    </message>
    <message>
        <source>Printing was terminated(printed: %1ft).</source>
        <translation>Impression interrompue (imprimé : %1ft).</translation>
    </message>
    <message>
        <source> Printing was terminated(printed: %1ft).</source>
        <translation> Impression interrompue (imprimé : %1ft).</translation>
    </message>
    <message>
        <source>The printer stopped taking data.</source>
        <translation>L&apos;imprimante a cessé de recevoir les données.</translation>
    </message>
</context>
<context>
    <name>QStatusMessage</name>
    <message>
        <source>the software started.</source>
        <translation>le logiciel a démarré.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 File can&apos;t be opened.
--File: %2</source>
        <translation>%1 Impossible d&apos;ouvrir le fichier.
--Fichier : %2</translation>
    </message>
    <message>
        <source>%1 File -%2- has an error!</source>
        <translation>%1 Le fichier -%2- contient une erreur !</translation>
    </message>
    <message>
        <source>%1 %2 folder has an error</source>
        <translation>%1 Le dossier %2 contient une erreur</translation>
    </message>
    <message>
        <source>%1 the software startup was failed!
--Module: %2</source>
        <translation>%1 échec du démarrage du logiciel !
--Module : %2</translation>
    </message>
    <message>
        <source>
</source>
        <translation>
</translation>
    </message>
</context>
<context>
    <name>QUpgradeBiosDlg</name>
    <message>
        <source>BIOS Upgrade completed, current version: %1.</source>
        <translation>Mise à jour du BIOS terminée, version actuelle : %1.</translation>
    </message>
</context>
<context>
    <name>ShowEstimatedInk</name>
    <message>
        <source>Actual Image Len(ft)</source>
        <translation>Long. réelle image (ft)</translation>
    </message>
    <message>
        <source>Actual Image Len(m)</source>
        <translation>Long. réelle image (m)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>KDVexlor is already running with this application folder:
%1
Use the window of that program.</source>
        <translation>KDVexlor est déjà lancé avec ce dossier d&apos;application :
%1
Utilisez la fenêtre de ce programme.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>StringListModel</name>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ligne %1</translation>
    </message>
</context>
<context>
    <name>newWaveform</name>
    <message>
        <source>New waveform</source>
        <translation>Nouvelle forme d&apos;onde</translation>
    </message>
    <message>
        <source>Waveform name:</source>
        <translation>Nom de la forme d&apos;onde :</translation>
    </message>
    <message>
        <source>Apllied to:</source>
        <translation>Appliquée à :</translation>
    </message>
    <message>
        <source>All Colors</source>
        <translation>Toutes les couleurs</translation>
    </message>
    <message>
        <source>K1</source>
        <translation>K1</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>M1</source>
        <translation>M1</translation>
    </message>
    <message>
        <source>Y1</source>
        <translation>Y1</translation>
    </message>
    <message>
        <source>Or1</source>
        <translation>Or1</translation>
    </message>
    <message>
        <source>Red1</source>
        <translation>Red1</translation>
    </message>
    <message>
        <source>B1</source>
        <translation>B1</translation>
    </message>
    <message>
        <source>Lk1</source>
        <translation>Lk1</translation>
    </message>
    <message>
        <source>K2</source>
        <translation>K2</translation>
    </message>
    <message>
        <source>C2</source>
        <translation>C2</translation>
    </message>
    <message>
        <source>M2</source>
        <translation>M2</translation>
    </message>
    <message>
        <source>Y2</source>
        <translation>Y2</translation>
    </message>
    <message>
        <source>Or2</source>
        <translation>Or2</translation>
    </message>
    <message>
        <source>Red2</source>
        <translation>Red2</translation>
    </message>
    <message>
        <source>B2</source>
        <translation>B2</translation>
    </message>
    <message>
        <source>Lk2</source>
        <translation>Lk2</translation>
    </message>
    <message>
        <source>K3</source>
        <translation>K3</translation>
    </message>
    <message>
        <source>C3</source>
        <translation>C3</translation>
    </message>
    <message>
        <source>M3</source>
        <translation>M3</translation>
    </message>
    <message>
        <source>Y3</source>
        <translation>Y3</translation>
    </message>
    <message>
        <source>Or3</source>
        <translation>Or3</translation>
    </message>
    <message>
        <source>Red3</source>
        <translation>Red3</translation>
    </message>
    <message>
        <source>B3</source>
        <translation>B3</translation>
    </message>
    <message>
        <source>Lk3</source>
        <translation>Lk3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tab_EstimatedInk</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Job List</source>
        <translation>Liste des travaux</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Actual Job Len(m)</source>
        <translation>Long. réelle travail (m)</translation>
    </message>
    <message>
        <source>Estimated Ink Amount(ml)</source>
        <translation>Quantité d&apos;encre estimée (ml)</translation>
    </message>
    <message>
        <source>M:</source>
        <translation>M:</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>R:</translation>
    </message>
    <message>
        <source>Lk:</source>
        <translation>Lk:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>C:</source>
        <translation>C:</translation>
    </message>
    <message>
        <source>Or:</source>
        <translation>Or:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>K:</source>
        <translation>K:</translation>
    </message>
</context>
<context>
    <name>tab_ParamSetting_Konica</name>
    <message>
        <source>QPrinterControl</source>
        <translation>QPrinterControl</translation>
    </message>
    <message>
        <source>Calibration Printing</source>
        <translation>Impression de calibrage</translation>
    </message>
    <message>
        <source>Nozzle Check</source>
        <translation>Test des buses</translation>
    </message>
    <message>
        <source>Mechanical Angle Check</source>
        <translation>Contrôle de l&apos;angle mécanique</translation>
    </message>
    <message>
        <source>Mechanical Vertical Check </source>
        <translation>Contrôle vertical mécanique </translation>
    </message>
    <message>
        <source>Left horizontal Calibration</source>
        <translation>Calibrage horizontal gauche</translation>
    </message>
    <message>
        <source>Right horizontal Calibration</source>
        <translation>Calibrage horizontal droit</translation>
    </message>
    <message>
        <source>Bidirection horizontal Calibration</source>
        <translation>Calibrage horizontal bidirectionnel</translation>
    </message>
    <message>
        <source>Vertical Calibration </source>
        <translation>Calibrage vertical </translation>
    </message>
    <message>
        <source>Nozzle All Check</source>
        <translation>Test de toutes les buses</translation>
    </message>
    <message>
        <source>Check Overlap Vertical</source>
        <translation>Contrôle du chevauchement vertical</translation>
    </message>
    <message>
        <source>Eng Step Calibration </source>
        <translation>Calibrage de l&apos;avance ingénieur </translation>
    </message>
    <message>
        <source>Mechanical Cross Head Check</source>
        <translation>Contrôle mécanique entre têtes</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Head Offset</source>
        <translation>Décalage des têtes</translation>
    </message>
    <message>
        <source>Bidirection:</source>
        <translation>Bidir. :</translation>
    </message>
    <message>
        <source>720DPI_Height Speed</source>
        <translation>720DPI_Rapide</translation>
    </message>
    <message>
        <source>720DPI_Medium Speed</source>
        <translation>720DPI_Moyenne</translation>
    </message>
    <message>
        <source>720DPI_Low Speed</source>
        <translation>720DPI_Lente</translation>
    </message>
    <message>
        <source>360DPI_Height Speed</source>
        <translation>360DPI_Rapide</translation>
    </message>
    <message>
        <source>360DPI_Medium Speed</source>
        <translation>360DPI_Moyenne</translation>
    </message>
    <message>
        <source>360DPI_Low Speed</source>
        <translation>360DPI_Lente</translation>
    </message>
    <message>
        <source>All Cali</source>
        <translation>Complet</translation>
    </message>
    <message>
        <source>Color Cali</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Fast Cali</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>Épaisseur :</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>M1</source>
        <translation>M1</translation>
    </message>
    <message>
        <source>Y1</source>
        <translation>Y1</translation>
    </message>
    <message>
        <source>K1</source>
        <translation>K1</translation>
    </message>
    <message>
        <source>C2</source>
        <translation>C2</translation>
    </message>
    <message>
        <source>M2</source>
        <translation>M2</translation>
    </message>
    <message>
        <source>Y2</source>
        <translation>Y2</translation>
    </message>
    <message>
        <source>K2</source>
        <translation>K2</translation>
    </message>
    <message>
        <source>C3</source>
        <translation>C3</translation>
    </message>
    <message>
        <source>M3</source>
        <translation>M3</translation>
    </message>
    <message>
        <source>Y3</source>
        <translation>Y3</translation>
    </message>
    <message>
        <source>K3</source>
        <translation>K3</translation>
    </message>
    <message>
        <source>Left Offset</source>
        <translation>Décalage gauche</translation>
    </message>
    <message>
        <source>Right Offset</source>
        <translation>Décalage droit</translation>
    </message>
    <message>
        <source>Step Calibration</source>
        <translation>Calibrage de l&apos;avance</translation>
    </message>
    <message>
        <source>1Pass</source>
        <translation>1 passe</translation>
    </message>
    <message>
        <source>2Pass</source>
        <translation>2 passes</translation>
    </message>
    <message>
        <source>3Pass</source>
        <translation>3 passes</translation>
    </message>
    <message>
        <source>4Pass</source>
        <translation>4 passes</translation>
    </message>
    <message>
        <source>5Pass</source>
        <translation>5 passes</translation>
    </message>
    <message>
        <source>6Pass</source>
        <translation>6 passes</translation>
    </message>
    <message>
        <source>7Pass</source>
        <translation>7 passes</translation>
    </message>
    <message>
        <source>8Pass</source>
        <translation>8 passes</translation>
    </message>
    <message>
        <source>9Pass</source>
        <translation>9 passes</translation>
    </message>
    <message>
        <source>10Pass</source>
        <translation>10 passes</translation>
    </message>
    <message>
        <source>11Pass</source>
        <translation>11 passes</translation>
    </message>
    <message>
        <source>12Pass</source>
        <translation>12 passes</translation>
    </message>
    <message>
        <source>13Pass</source>
        <translation>13 passes</translation>
    </message>
    <message>
        <source>14Pass</source>
        <translation>14 passes</translation>
    </message>
    <message>
        <source>15Pass</source>
        <translation>15 passes</translation>
    </message>
    <message>
        <source>16Pass</source>
        <translation>16 passes</translation>
    </message>
    <message>
        <source>17Pass</source>
        <translation>17 passes</translation>
    </message>
    <message>
        <source>18Pass</source>
        <translation>18 passes</translation>
    </message>
    <message>
        <source>19Pass</source>
        <translation>19 passes</translation>
    </message>
    <message>
        <source>20Pass</source>
        <translation>20 passes</translation>
    </message>
    <message>
        <source>21Pass</source>
        <translation>21 passes</translation>
    </message>
    <message>
        <source>22Pass</source>
        <translation>22 passes</translation>
    </message>
    <message>
        <source>23Pass</source>
        <translation>23 passes</translation>
    </message>
    <message>
        <source>24Pass</source>
        <translation>24 passes</translation>
    </message>
    <message>
        <source>25Pass</source>
        <translation>25 passes</translation>
    </message>
    <message>
        <source>26Pass</source>
        <translation>26 passes</translation>
    </message>
    <message>
        <source>27Pass</source>
        <translation>27 passes</translation>
    </message>
    <message>
        <source>28Pass</source>
        <translation>28 passes</translation>
    </message>
    <message>
        <source>29Pass</source>
        <translation>29 passes</translation>
    </message>
    <message>
        <source>30Pass</source>
        <translation>30 passes</translation>
    </message>
    <message>
        <source>=&gt;</source>
        <translation>=&gt;</translation>
    </message>
    <message>
        <source>Adjustment Value:</source>
        <translation>Valeur d&apos;ajustement :</translation>
    </message>
    <message>
        <source>Standard Step:</source>
        <translation>Avance standard :</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Avance :</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Chevauchement</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Tête</translation>
    </message>
</context>
<context>
    <name>tab_about</name>
    <message>
        <source>QAbout</source>
        <translation>QAbout</translation>
    </message>
    <message>
        <source>Error Logs</source>
        <translation>Journaux d&apos;erreurs</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>Printer List</source>
        <translation>Liste des imprimantes</translation>
    </message>
    <message>
        <source>Current Printer</source>
        <translation>Imprimante actuelle</translation>
    </message>
    <message>
        <source>No Printer</source>
        <translation>Aucune imprimante</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Software:</source>
        <translation>Logiciel :</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Hardware:</source>
        <translation>Matériel :</translation>
    </message>
    <message>
        <source>Printed:</source>
        <translation>Imprimé :</translation>
    </message>
    <message>
        <source>System Log:</source>
        <translation>Journal système :</translation>
    </message>
</context>
<context>
    <name>tab_factoryConfiguration_Konica</name>
    <message>
        <source>QPrinterControl</source>
        <translation>QPrinterControl</translation>
    </message>
    <message>
        <source>Factory Settings</source>
        <translation>Réglages usine</translation>
    </message>
    <message>
        <source>Using Grating Encoder </source>
        <translation>Codeur à règle optique </translation>
    </message>
    <message>
        <source>Using Servo Encoder</source>
        <translation>Codeur du servomoteur</translation>
    </message>
    <message>
        <source>Car on the right</source>
        <translation>Chariot à droite</translation>
    </message>
    <message>
        <source>Support Z-axis measure </source>
        <translation>Mesure par axe Z </translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Groupe :</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Head Nozzle:</source>
        <translation>Buses par tête :</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>Kenica_KM1024A_6_26ol</source>
        <translation>Kenica_KM1024A_6_26ol</translation>
    </message>
    <message>
        <source>Color Space: </source>
        <translation>Espace couleurs : </translation>
    </message>
    <message>
        <source>Group Space: </source>
        <translation>Espace groupes : </translation>
    </message>
    <message>
        <source>Y Space: </source>
        <translation>Espace Y : </translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Angle :</translation>
    </message>
    <message>
        <source>White Number: </source>
        <translation>Nombre de blancs : </translation>
    </message>
    <message>
        <source>Color Number of Coating: </source>
        <translation>Nombre de couleurs de vernis : </translation>
    </message>
    <message>
        <source>Extended Settings</source>
        <translation>Réglages étendus</translation>
    </message>
    <message>
        <source>Print Resolution: </source>
        <translation>Résolution d&apos;impression : </translation>
    </message>
    <message>
        <source>Platform Distance Y: </source>
        <translation>Distance plateau Y : </translation>
    </message>
    <message>
        <source>Platform Distance X: </source>
        <translation>Distance plateau X : </translation>
    </message>
    <message>
        <source>Y Resolution: </source>
        <translation>Résolution Y : </translation>
    </message>
    <message>
        <source>Maximum Deviation Position:</source>
        <translation>Position d&apos;écart maximal :</translation>
    </message>
    <message>
        <source>Grating Resolution:</source>
        <translation>Résolution de la règle :</translation>
    </message>
    <message>
        <source>Z Default Location:</source>
        <translation>Position Z par défaut :</translation>
    </message>
    <message>
        <source>Origin-End Buffer Distance :</source>
        <translation>Distance tampon origine-fin :</translation>
    </message>
    <message>
        <source>End Buffer Distance : </source>
        <translation>Distance tampon de fin : </translation>
    </message>
    <message>
        <source>Topological Mode:</source>
        <translation>Mode topologique :</translation>
    </message>
    <message>
        <source>An Optical Fiber Connection Expansion Board</source>
        <translation>Une fibre optique reliée à une carte d&apos;extension</translation>
    </message>
    <message>
        <source>Two Fibers Connected to The Same Expansion Board </source>
        <translation>Deux fibres reliées à la même carte d&apos;extension </translation>
    </message>
    <message>
        <source>Two Optical Fibers Connecting Different Expansion Plates </source>
        <translation>Deux fibres optiques reliées à des cartes d&apos;extension différentes </translation>
    </message>
    <message>
        <source>Head Board Number: </source>
        <translation>Nombre de cartes têtes : </translation>
    </message>
    <message>
        <source>Port Selection of Adapter Board:</source>
        <translation>Port de la carte adaptateur :</translation>
    </message>
    <message>
        <source>Port1</source>
        <translation>Port1</translation>
    </message>
    <message>
        <source>Port2</source>
        <translation>Port2</translation>
    </message>
    <message>
        <source>Port3</source>
        <translation>Port3</translation>
    </message>
    <message>
        <source>Port4</source>
        <translation>Port4</translation>
    </message>
</context>
<context>
    <name>tab_headParameter_Konica</name>
    <message>
        <source>QPrinterControl</source>
        <translation>QPrinterControl</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>M1</source>
        <translation>M1</translation>
    </message>
    <message>
        <source>Y1</source>
        <translation>Y1</translation>
    </message>
    <message>
        <source>K1</source>
        <translation>K1</translation>
    </message>
    <message>
        <source>C2</source>
        <translation>C2</translation>
    </message>
    <message>
        <source>M2</source>
        <translation>M2</translation>
    </message>
    <message>
        <source>Y2</source>
        <translation>Y2</translation>
    </message>
    <message>
        <source>K2</source>
        <translation>K2</translation>
    </message>
    <message>
        <source>C3</source>
        <translation>C3</translation>
    </message>
    <message>
        <source>M3</source>
        <translation>M3</translation>
    </message>
    <message>
        <source>Y3</source>
        <translation>Y3</translation>
    </message>
    <message>
        <source>K3</source>
        <translation>K3</translation>
    </message>
    <message>
        <source>Set Temperature</source>
        <translation>Régler la température</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Régler</translation>
    </message>
    <message>
        <source>Voltage </source>
        <translation>Tension </translation>
    </message>
    <message>
        <source>Adjust Voltage</source>
        <translation>Ajuster tension</translation>
    </message>
    <message>
        <source>Base Voltage</source>
        <translation>Tension de base</translation>
    </message>
</context>
<context>
    <name>tab_printConfig_Konica</name>
    <message>
        <source>QPrinterControl</source>
        <translation>QPrinterControl</translation>
    </message>
    <message>
        <source>Clean Spray</source>
        <translation>Jet de nettoyage</translation>
    </message>
    <message>
        <source>Period: </source>
        <translation>Période : </translation>
    </message>
    <message>
        <source>Clean Spray Interval:</source>
        <translation>Intervalle du jet :</translation>
    </message>
    <message>
        <source>Auto Clean Spray:</source>
        <translation>Jet de nettoyage auto :</translation>
    </message>
    <message>
        <source>Auto Clean Spray Configuration:</source>
        <translation>Réglage jet auto :</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Fréquence :</translation>
    </message>
    <message>
        <source>Manual Clean Spray Configuration:</source>
        <translation>Réglage jet manuel :</translation>
    </message>
    <message>
        <source>Idle Spray Use Strong Param</source>
        <translation>Jet au repos en mode fort</translation>
    </message>
    <message>
        <source>Clean Spray Before Printing</source>
        <translation>Jet de nettoyage avant impression</translation>
    </message>
    <message>
        <source>Idle Clean Spray</source>
        <translation>Jet de nettoyage au repos</translation>
    </message>
    <message>
        <source>Spray Time Before Print: </source>
        <translation>Durée jet avant impr. : </translation>
    </message>
    <message>
        <source>Print Configuration</source>
        <translation>Configuration d&apos;impression</translation>
    </message>
    <message>
        <source>Gradual Change </source>
        <translation>Dégradé </translation>
    </message>
    <message>
        <source>Uniformity </source>
        <translation>Uniformité </translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Onde</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Feather:</source>
        <translation>Fondu :</translation>
    </message>
    <message>
        <source>Feather Type:</source>
        <translation>Type de fondu :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Fort</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Multiple Ink：</source>
        <translation>Multi-encrage :</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>Picture Space: </source>
        <translation>Espace entre images : </translation>
    </message>
    <message>
        <source>Y Continue Print</source>
        <translation>Y continu</translation>
    </message>
    <message>
        <source>Skip White</source>
        <translation>Sauter le blanc</translation>
    </message>
    <message>
        <source>Skip White Time:</source>
        <translation>Durée saut blanc :</translation>
    </message>
    <message>
        <source>Joint Feather</source>
        <translation>Fondu de raccord</translation>
    </message>
    <message>
        <source>Direction Print</source>
        <translation>Sens imposé</translation>
    </message>
    <message>
        <source>Constant Step</source>
        <translation>Avance constante</translation>
    </message>
    <message>
        <source>Mirror Print</source>
        <translation>Impression miroir</translation>
    </message>
    <message>
        <source>One Pass Skip</source>
        <translation>Saut 1 passe</translation>
    </message>
    <message>
        <source>Exquisite Feather</source>
        <translation>Fondu fin</translation>
    </message>
    <message>
        <source>White Ink and Oil Gloss</source>
        <translation>Encre blanche et vernis</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Varnish</source>
        <translation>Vernis</translation>
    </message>
    <message>
        <source>Ink Level:</source>
        <translation>Niveau d&apos;encre :</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Inverse</translation>
    </message>
    <message>
        <source>Intersect</source>
        <translation>Intersect.</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Plein</translation>
    </message>
    <message>
        <source>Rip</source>
        <translation>RIP</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Multilayer Print</source>
        <translation>Impression multicouche</translation>
    </message>
    <message>
        <source>Layer Number:</source>
        <translation>Nombre de couches :</translation>
    </message>
    <message>
        <source>Print only one layer
at a time </source>
        <translation>Une seule couche
à la fois </translation>
    </message>
    <message>
        <source>UV Light Shutter Setting</source>
        <translation>Réglage de l&apos;obturateur UV</translation>
    </message>
    <message>
        <source>L Lmap</source>
        <translation>Lampe G</translation>
    </message>
    <message>
        <source>R Lmap</source>
        <translation>Lampe D</translation>
    </message>
    <message>
        <source>Right Dir</source>
        <translation>Sens D</translation>
    </message>
    <message>
        <source>Left Dir</source>
        <translation>Sens G</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Puiss. :</translation>
    </message>
    <message>
        <source>60%</source>
        <translation>60%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>L to Nozzle Dis:</source>
        <translation>Dist. G–buse :</translation>
    </message>
    <message>
        <source>R to Nozzle Dis:</source>
        <translation>Dist. D–buse :</translation>
    </message>
    <message>
        <source>Shutter ahead ON:</source>
        <translation>Avance obturateur :</translation>
    </message>
    <message>
        <source>Double Y Axis</source>
        <translation>Double axe Y</translation>
    </message>
    <message>
        <source>Double Y Ratio: </source>
        <translation>Rapport double Y : </translation>
    </message>
    <message>
        <source>Max Deviation Pos:</source>
        <translation>Écart max. :</translation>
    </message>
    <message>
        <source>Correction Bias</source>
        <translation>Correction d&apos;écart</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Width: </source>
        <translation>Largeur : </translation>
    </message>
    <message>
        <source>Medium Length: </source>
        <translation>Longueur support : </translation>
    </message>
    <message>
        <source>Y: </source>
        <translation>Y : </translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X :</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Barre</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position :</translation>
    </message>
    <message>
        <source>Equivalent to Image</source>
        <translation>Identique à l&apos;image</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>Deux côtés</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>No Bar</source>
        <translation>Sans barre</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distance :</translation>
    </message>
    <message>
        <source>Color Overlap</source>
        <translation>Recouvrement</translation>
    </message>
    <message>
        <source>Ordinary</source>
        <translation>Ordinaire</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Base Color:</source>
        <translation>Coul. base :</translation>
    </message>
</context>
<context>
    <name>tab_printerControl_Konica</name>
    <message>
        <source>QPrinterControl</source>
        <translation>QPrinterControl</translation>
    </message>
    <message>
        <source>Move Control</source>
        <translation>Commande de déplacement</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Double click to move continuously. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Double-cliquer pour un déplacement continu. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Stop&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Arrêt&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Move Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Move left&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vers la gauche&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Speed level&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Niveau de vitesse&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Move right&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vers la droite&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Double click to move continuously&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Double-cliquer pour un déplacement continu&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Height Control</source>
        <translation>Commande de hauteur</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Up&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Monter&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Car Lift Speed:</source>
        <translation>Vitesse levée chariot :</translation>
    </message>
    <message>
        <source>Z Move Length:</source>
        <translation>Déplacement Z :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Down&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Descendre&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Measure medium</source>
        <translation>Mesurer le support</translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation>Marge :</translation>
    </message>
    <message>
        <source>Medium thickness:</source>
        <translation>Épaisseur du support :</translation>
    </message>
    <message>
        <source>Pager Header</source>
        <translation>En-tête de page</translation>
    </message>
    <message>
        <source>Car Height:</source>
        <translation>Hauteur chariot :</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Upgrade Board</source>
        <translation>Mettre à jour la carte</translation>
    </message>
</context>
</TS>
