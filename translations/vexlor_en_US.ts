<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BiosUpgradeDialog</name>
    <message>
        <source>BiosUpgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Upgrading the printer BIOS, it will take about 1 minute, please wait..&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HeightSystem</name>
    <message>
        <source>Height System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detector Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head to Paper:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Positon:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z Axis Speed：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper Thick：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Position：</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Print History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed Len(m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KDVexlor</name>
    <message>
        <source>Off line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Heads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keep wet operation failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print heads have been kept wet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print heads has left tray.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KDVexlorClass</name>
    <message>
        <source>KDVexlor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neg.Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/icon/colorModule.png&quot;/&gt;Colors:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/icon/whitemodule.png&quot;/&gt;White:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heater(℃)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ink Box:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Miriam Fixed&apos;; font-size:10pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Direction:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uni-Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bidi-Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uni-Reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bidi-Reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pager Header:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>17Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>18Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>19Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>21Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>22Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>23Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>26Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>27Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>28Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>29Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use File Settings </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to Y origin </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete After Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions(m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Productivity:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrinterDriver</name>
    <message>
        <source>Printer driver library not found: no path given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer driver library %1 cannot be loaded: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer driver library %1 lacks the function(s) %2; the printer stays offline.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QAbout</name>
    <message>
        <source>No Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PrinterHead: %1

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head Count: %1

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors: %1

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DO NOT found Printer driver!

Please setup correct driver first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XQVexlor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not be set up: %1 was not saved.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please restart the software to make the change take effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel is not detected, the export file will be saved as txt format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export alarm log file failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the exported file?       </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export log failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export log successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1m</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QErrorString</name>
    <message>
        <source>error code is exception.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--unknown error code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: System has an error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: PC memory allocation is failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: RIP file&apos;s resolution is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: The color&apos;s count of Image is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: Image is out of range.
Please check the size of the image, Margin and pageHeader of printing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: Printing be terminated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: Belt will be printed outside the media, Please reset the belt width or space with the image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: RIP file can&apos;t be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: RIP file has an error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Alarm: Carriage collision protector is still worked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Alarm: Printer is being manual operation status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Alarm: Media flatten roller is not on rear position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Alarm: Process liquor shower is not in position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Alarm: Pressing machine is not in position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Alarm: The front media flatness sensor is signaled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Alarm: The rear media flatness sensor is signaled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Alarm: The media feed mode is not in auto status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Alarm: Carriage height value has an exception.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Alarm: No media can be fed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Alarm: No media can be Rolled back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Alarm: printer is enforced into manual operation status--No media can be Rolled back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Alarm: --.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Alarm: Belt cleaning sink is not in position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: Head control board&apos;s initialization parameter has an error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: Head control board&apos;s initialization is failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: Setting Head control board Printing parameter is failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: Setting Head control board working mode is failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: Print Head command is failed. -- of HCB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: Peripherals control board&apos;s Initialization is failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: carriage up and down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: press ink.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: wipe head.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: keeping wet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: Command of Peripherals control board is failed. 
--Act: reading Peripherals status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: Command of Peripherals control board is failed. 
--Act: degas OnOff.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: Command of Peripherals control board is failed. 
--Act: belt heater OnOff.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: Command of Peripherals control board is failed. 
--Act: belt Cleaning OnOff.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: Command of Peripherals control board is failed. 
--Act: brush whirl OnOff.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: Command of Peripherals control board is failed. 
--Act: setting Work mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: Spraying process liquor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: pressing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: resetting negative Pressure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: belt dryer OnOff.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: Reading the status of carriage Collision protector.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: Reseting the signal of Collision protector.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: reading PCB&apos;s working mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: reading Peripherals Limit switch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: reading carriage height.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: flatten roller OnOff.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: Reading flatten roller&apos;s status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: Moving system&apos;s initialization is failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: Moving system&apos;s initialization parameter has an error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: Motor servo driver&apos;s resetting is failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: The movement command is failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: The command of IsHome is failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: The command of getting motor&apos;s position is failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: The command of reading the Status of Carriage height limit switch is failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: The movement of Carriage up and down is failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: The movement is interrupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: The data transfer card&apos;s initialization is failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Alarm: The safety door is not closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: The data engine module&apos;s initialization is failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: The data engine module_0&apos;s creating is failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: The data engine module_1&apos;s creating is failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--Err: The data Processing has an error.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QHeadparameter_Konica</name>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading temperature...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing temperature...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading Voltage offset...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing Voltage adjust value...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature writing is successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature writing is failed!--%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage writing is successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage writing is failed!--%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature reading is failed!--%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature reading is successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature reading is failed! --return Value is abnormal!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>some heads temperature is abnormal!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage reading is failed!--%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage reading is successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage reading is failed, --return Value is abnormal!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some heads voltage can&apos;t be read! --return Value is abnormal!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QHeightSystem</name>
    <message>
        <source>Measure height...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>measuring height is finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>measuring height is failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QHistory</name>
    <message>
        <source>Printed Len(feet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed Len(m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel is not detected, the export file will be saved as text-based format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the exported file?       </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history could not be saved as
%1

%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No File
Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File
Not Exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File
Can&apos;t Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution
Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color count
Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preivew
Auto Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPrinterConfig_Konica</name>
    <message>
        <source>pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning spray is enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning spray is disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning spray command is failed.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board data could not be read from the printer; nothing was written to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The board data could not be written to the printer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The UV lamp status could not be read from the printer; the lamps were left as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The UV lamp status could not be written to the printer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The service colours could not be sent to the printer; they were not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ink Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPrinterControl_Kenica</name>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carriage is moving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belt or beam is moving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>carriage height is adjusting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carriage motion is finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carriage motion is failed.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belt motion is finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belt motion is failed.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carriage is Lifted upmost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carriage lifting is failed.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carriage is lifted downmost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>measuring media is finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>measuring media is failed.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heads auto clean is finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heads auto clean is failed.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ink pressing is finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ink pressing is failed.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heads wiping is finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heads wiping is failed.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading ink successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading ink is failed.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set step speed finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set step speed failed.
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPrinterParamSetting_Konica</name>
    <message>
        <source>Left Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group1-2  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group2-3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group%1-%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The step could not be revised.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start to print calibration image: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Calibration printing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration printing is finished successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration printing was terminated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration printing is failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPrnFileXMLParser</name>
    <message>
        <source>The job list could not be read and was kept as %1; starting with an empty list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the job-list file was not loaded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QQuickPrint</name>
    <message>
        <source>Move to top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated ink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print start failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start to print: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing is paused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing is Resumed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terminating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing was terminated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing was completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing was terminated(printed: %1m).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing was completed(printed: %1m).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions(ft)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions(m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vexlor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file with same name is already opened:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XQVexlor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files can not be deleted when printing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete the selected files?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rip File (*.prn *.prt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edtimated Ink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negatvie pressure too low!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negatvie pressure too high!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ink box outage!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read liquid level for ink box!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ink box overflow!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waste ink tank overflow!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belt deviation detected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gas shortage!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uneven media detected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety door opened!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The winder tension rail halted on the up position, no paper or limitation switch error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step backward button is pressed in printing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The internal winder driver is out of order!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The external winder driver is out of order!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The media might have been rolled into sink!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The media has been pulled up by rewinder, carriage collision might be caused!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step forward button is pressed in printing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step driver error detected, please restart the printer!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The winder sensor detects the media is running out, please check the media and then reboot the printer!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car collision detected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>can&apos;t be concatenated due to different image width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>can&apos;t be concatenated due to different X resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>can&apos;t be concatenated due to different Y resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>can&apos;t be concatenated due to different print mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer is not ready, please retry later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The resolution is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The color count is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The margin or image width is out of print scope.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to initialize print task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open calibration file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to parse calibration file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to pump print data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to prepare pumping data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open the RIP file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read the RIP file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to map the RIP file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer is in motion, please retry later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer is in OFFLINE mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to transmit pass data to printhead board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to print pass on printhead board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car collision detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car moving was failed when printing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car resume position is not correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to initialize the car motor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to move car.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read the home state of car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read the car height.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read the car collision status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set car height.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print height check failed, please lift down and up the carriage to confirm the height.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to initialize the step motor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to step belt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to initialize the head board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set the print parameter for the head board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set work mode for the head board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to communicate with the head board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to initialize the peripheral board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect to the peripheral board, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set work mode for peripherial board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BIOS upgrade failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uneven media detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed mode is not auto.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to press ink.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to wipe head.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to keep wet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read the printer status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to switch the degass.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to switch the belt heater.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to switch the belt clean.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to switch the belt dryer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to switch the brush.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set negative presure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read the ON/OFF status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read the limit switches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to switch the flat roller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read the flat roller status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The safety door is opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print travel is out of scope, please check the margin or image width.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set rewinder status.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The press roller is not ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected to printer successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer turns into OFFLINE mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating the printer firmware, it will take about 1 minute, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware updating failed, please contact technical support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware updating completed, current version: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause button on machine was pressed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause button on machine was released.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Printing was terminated(printed: %1m).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ink tank outage!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1 ink supplying time out!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown alarm type: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Please clear the alarm and then press OK to continue...  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The alarm was cleared by user.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QStatusMessage</name>
    <message>
        <source>the software started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 File can&apos;t be opened.
--File: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 File -%2- has an error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 folder has an error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 the software startup was failed!
--Module: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QUpgradeBiosDlg</name>
    <message>
        <source>BIOS Upgrade completed, current version: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShowEstimatedInk</name>
    <message>
        <source>Actual Image Len(ft)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual Image Len(m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StringListModel</name>
    <message>
        <source>Column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>newWaveform</name>
    <message>
        <source>New waveform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waveform name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apllied to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lk1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lk2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lk3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tab_EstimatedInk</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual Job Len(m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated Ink Amount(ml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lk:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tab_ParamSetting_Konica</name>
    <message>
        <source>QPrinterControl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nozzle Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mechanical Angle Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mechanical Vertical Check </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left horizontal Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right horizontal Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bidirection horizontal Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Calibration </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nozzle All Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Overlap Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eng Step Calibration </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mechanical Cross Head Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bidirection:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>720DPI_Height Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>720DPI_Medium Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>720DPI_Low Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>360DPI_Height Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>360DPI_Medium Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>360DPI_Low Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Cali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Cali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast Cali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>17Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>18Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>19Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>21Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>22Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>23Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>26Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>27Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>28Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>29Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>=&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Step:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tab_about</name>
    <message>
        <source>QAbout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Log:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tab_factoryConfiguration_Konica</name>
    <message>
        <source>QPrinterControl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using Grating Encoder </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using Servo Encoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car on the right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support Z-axis measure </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head Nozzle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kenica_KM1024A_6_26ol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Space: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Space: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Space: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White Number: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Number of Coating: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Resolution: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platform Distance Y: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platform Distance X: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Resolution: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Deviation Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grating Resolution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z Default Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origin-End Buffer Distance :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Buffer Distance : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topological Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An Optical Fiber Connection Expansion Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Fibers Connected to The Same Expansion Board </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two Optical Fibers Connecting Different Expansion Plates </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head Board Number: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port Selection of Adapter Board:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tab_headParameter_Konica</name>
    <message>
        <source>QPrinterControl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voltage </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust Voltage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Voltage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tab_printConfig_Konica</name>
    <message>
        <source>QPrinterControl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean Spray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean Spray Interval:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Clean Spray:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Clean Spray Configuration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Clean Spray Configuration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle Spray Use Strong Param</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean Spray Before Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle Clean Spray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spray Time Before Print: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradual Change </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uniformity </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feather:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feather Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple Ink：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Space: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Continue Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip White Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joint Feather</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constant Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Pass Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exquisite Feather</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White Ink and Oil Gloss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varnish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ink Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intersect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multilayer Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print only one layer
at a time </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UV Light Shutter Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L Lmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R Lmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Dir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Dir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L to Nozzle Dis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R to Nozzle Dis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutter ahead ON:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Y Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Y Ratio: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Deviation Pos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correction Bias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium Length: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equivalent to Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Overlap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordinary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Color:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tab_printerControl_Konica</name>
    <message>
        <source>QPrinterControl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Double click to move continuously. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Stop&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Move left&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Speed level&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Move right&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Double click to move continuously&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Up&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car Lift Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z Move Length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Down&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium thickness:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pager Header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Board</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
