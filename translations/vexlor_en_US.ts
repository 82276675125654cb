<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BiosUpgradeDialog</name>
    <message>
        <source>BiosUpgrade</source>
        <translation>BiosUpgrade</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Upgrading the printer BIOS, it will take about 1 minute, please wait..&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Upgrading the printer BIOS, it will take about 1 minute, please wait..&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>HeightSystem</name>
    <message>
        <source>Height System</source>
        <translation>Height System</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Detector Height:</source>
        <translation>Detector Height:</translation>
    </message>
    <message>
        <source>Head to Paper:</source>
        <translation>Head to Paper:</translation>
    </message>
    <message>
        <source>X Positon:</source>
        <translation>X Positon:</translation>
    </message>
    <message>
        <source>Z Axis Speed：</source>
        <translation>Z Axis Speed：</translation>
    </message>
    <message>
        <source>Paper Thick：</source>
        <translation>Paper Thick：</translation>
    </message>
    <message>
        <source>Y Position：</source>
        <translation>Y Position：</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Print History</source>
        <translation>Print History</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>Print Date</source>
        <translation>Print Date</translation>
    </message>
    <message>
        <source>Print Time</source>
        <translation>Print Time</translation>
    </message>
    <message>
        <source>Printed Len(m)</source>
        <translation>Printed Len(m)</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activate</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>KDVexlor</name>
    <message>
        <source>Off line</source>
        <translation>Off line</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Control Settings</source>
        <translation>Control Settings</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <source>Print Settings</source>
        <translation>Print Settings</translation>
    </message>
    <message>
        <source>Print Heads</source>
        <translation>Print Heads</translation>
    </message>
    <message>
        <source>Factory Config</source>
        <translation>Factory Config</translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>Message: %1</translation>
    </message>
    <message>
        <source>keep wet operation failed.</source>
        <translation>keep wet operation failed.</translation>
    </message>
    <message>
        <source>Print heads have been kept wet.</source>
        <translation>Print heads have been kept wet.</translation>
    </message>
    <message>
        <source>Print heads has left tray.</source>
        <translation>Print heads has left tray.</translation>
    </message>
    <message>
        <source>A job is printing. Stop the print and quit?
No keeps the printer working.</source>
        <translation>A job is printing. Stop the print and quit?
No keeps the printer working.</translation>
    </message>
    <message>
        <source>A calibration image is printing. Stop the print and quit?
No keeps the printer working.</source>
        <translation>A calibration image is printing. Stop the print and quit?
No keeps the printer working.</translation>
    </message>
    <message>
        <source>The printer is carrying out a command. Stop it and quit?
No keeps the printer working.</source>
        <translation>The printer is carrying out a command. Stop it and quit?
No keeps the printer working.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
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
        <translation>Offline</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Idle</translation>
    </message>
    <message>
        <source>Neg.Pressure</source>
        <translation>Neg.Pressure</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/icon/colorModule.png&quot;/&gt;Colors:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/icon/colorModule.png&quot;/&gt;Colors:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/icon/whitemodule.png&quot;/&gt;White:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;img src=&quot;:/icon/whitemodule.png&quot;/&gt;White:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Heater(℃)</source>
        <translation>Heater(℃)</translation>
    </message>
    <message>
        <source>Media:</source>
        <translation>Media:</translation>
    </message>
    <message>
        <source>Ink Box:</source>
        <translation>Ink Box:</translation>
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
        <translation>Quick Print</translation>
    </message>
    <message>
        <source>Quick Setting</source>
        <translation>Quick Setting</translation>
    </message>
    <message>
        <source>Car Speed:</source>
        <translation>Car Speed:</translation>
    </message>
    <message>
        <source>Print Direction:</source>
        <translation>Print Direction:</translation>
    </message>
    <message>
        <source>Height Speed</source>
        <translation>Height Speed</translation>
    </message>
    <message>
        <source>Medium Speed</source>
        <translation>Medium Speed</translation>
    </message>
    <message>
        <source>Low Speed</source>
        <translation>Low Speed</translation>
    </message>
    <message>
        <source>Uni-Forward</source>
        <translation>Uni-Forward</translation>
    </message>
    <message>
        <source>Bidi-Forward</source>
        <translation>Bidi-Forward</translation>
    </message>
    <message>
        <source>Uni-Reverse</source>
        <translation>Uni-Reverse</translation>
    </message>
    <message>
        <source>Bidi-Reverse</source>
        <translation>Bidi-Reverse</translation>
    </message>
    <message>
        <source>Pager Header:</source>
        <translation>Pager Header:</translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation>Margin:</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Pass:</source>
        <translation>Pass:</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Step:</translation>
    </message>
    <message>
        <source>1Pass</source>
        <translation>1Pass</translation>
    </message>
    <message>
        <source>2Pass</source>
        <translation>2Pass</translation>
    </message>
    <message>
        <source>3Pass</source>
        <translation>3Pass</translation>
    </message>
    <message>
        <source>4Pass</source>
        <translation>4Pass</translation>
    </message>
    <message>
        <source>5Pass</source>
        <translation>5Pass</translation>
    </message>
    <message>
        <source>6Pass</source>
        <translation>6Pass</translation>
    </message>
    <message>
        <source>7Pass</source>
        <translation>7Pass</translation>
    </message>
    <message>
        <source>8Pass</source>
        <translation>8Pass</translation>
    </message>
    <message>
        <source>9Pass</source>
        <translation>9Pass</translation>
    </message>
    <message>
        <source>10Pass</source>
        <translation>10Pass</translation>
    </message>
    <message>
        <source>11Pass</source>
        <translation>11Pass</translation>
    </message>
    <message>
        <source>12Pass</source>
        <translation>12Pass</translation>
    </message>
    <message>
        <source>13Pass</source>
        <translation>13Pass</translation>
    </message>
    <message>
        <source>14Pass</source>
        <translation>14Pass</translation>
    </message>
    <message>
        <source>15Pass</source>
        <translation>15Pass</translation>
    </message>
    <message>
        <source>16Pass</source>
        <translation>16Pass</translation>
    </message>
    <message>
        <source>17Pass</source>
        <translation>17Pass</translation>
    </message>
    <message>
        <source>18Pass</source>
        <translation>18Pass</translation>
    </message>
    <message>
        <source>19Pass</source>
        <translation>19Pass</translation>
    </message>
    <message>
        <source>20Pass</source>
        <translation>20Pass</translation>
    </message>
    <message>
        <source>21Pass</source>
        <translation>21Pass</translation>
    </message>
    <message>
        <source>22Pass</source>
        <translation>22Pass</translation>
    </message>
    <message>
        <source>23Pass</source>
        <translation>23Pass</translation>
    </message>
    <message>
        <source>24Pass</source>
        <translation>24Pass</translation>
    </message>
    <message>
        <source>25Pass</source>
        <translation>25Pass</translation>
    </message>
    <message>
        <source>26Pass</source>
        <translation>26Pass</translation>
    </message>
    <message>
        <source>27Pass</source>
        <translation>27Pass</translation>
    </message>
    <message>
        <source>28Pass</source>
        <translation>28Pass</translation>
    </message>
    <message>
        <source>29Pass</source>
        <translation>29Pass</translation>
    </message>
    <message>
        <source>30Pass</source>
        <translation>30Pass</translation>
    </message>
    <message>
        <source>Use File Settings </source>
        <translation>Use File Settings </translation>
    </message>
    <message>
        <source>Return to Y origin </source>
        <translation>Return to Y origin </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete After Print</source>
        <translation>Delete After Print</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>History</source>
        <translation>History</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>Dimensions(m)</source>
        <translation>Dimensions(m)</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Productivity:</source>
        <translation>Productivity:</translation>
    </message>
</context>
<context>
    <name>MachinePageRules</name>
    <message>
        <source>Machine commands are refused while a print is running.</source>
        <translation>Machine commands are refused while a print is running.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>PrinterDriver</name>
    <message>
        <source>Printer driver library not found: no path given.</source>
        <translation>Printer driver library not found: no path given.</translation>
    </message>
    <message>
        <source>Printer driver library %1 cannot be loaded: %2</source>
        <translation>Printer driver library %1 cannot be loaded: %2</translation>
    </message>
    <message>
        <source>Printer driver library %1 lacks the function(s) %2; the printer stays offline.</source>
        <translation>Printer driver library %1 lacks the function(s) %2; the printer stays offline.</translation>
    </message>
</context>
<context>
    <name>QAbout</name>
    <message>
        <source>No Printer</source>
        <translation>No Printer</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Change to</source>
        <translation>Change to</translation>
    </message>
    <message>
        <source>PrinterHead: %1

</source>
        <translation>PrinterHead: %1

</translation>
    </message>
    <message>
        <source>Head Count: %1

</source>
        <translation>Head Count: %1

</translation>
    </message>
    <message>
        <source>Colors: %1

</source>
        <translation>Colors: %1

</translation>
    </message>
    <message>
        <source>DO NOT found Printer driver!

Please setup correct driver first.</source>
        <translation>DO NOT found Printer driver!

Please setup correct driver first.</translation>
    </message>
    <message>
        <source>XQVexlor</source>
        <translation>XQVexlor</translation>
    </message>
    <message>
        <source>The printer could not be set up: %1 was not saved.
%2</source>
        <translation>The printer could not be set up: %1 was not saved.
%2</translation>
    </message>
    <message>
        <source>Please restart the software to make the change take effect.</source>
        <translation>Please restart the software to make the change take effect.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>Num</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Export Tips</source>
        <translation>Export Tips</translation>
    </message>
    <message>
        <source>Excel is not detected, the export file will be saved as txt format.</source>
        <translation>Excel is not detected, the export file will be saved as txt format.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Export alarm log file failed</source>
        <translation>Export alarm log file failed</translation>
    </message>
    <message>
        <source>Export Finished</source>
        <translation>Export Finished</translation>
    </message>
    <message>
        <source>Open the exported file?       </source>
        <translation>Open the exported file?       </translation>
    </message>
    <message>
        <source>Export log failed</source>
        <translation>Export log failed</translation>
    </message>
    <message>
        <source>Export log successfully</source>
        <translation>Export log successfully</translation>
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
        <translation>error code is exception.</translation>
    </message>
    <message>
        <source>--unknown error code</source>
        <translation>--unknown error code</translation>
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
--Err: System has an error!</translation>
    </message>
    <message>
        <source>
--Err: PC memory allocation is failed.</source>
        <translation>
--Err: PC memory allocation is failed.</translation>
    </message>
    <message>
        <source>
--Err: RIP file&apos;s resolution is not supported.</source>
        <translation>
--Err: RIP file&apos;s resolution is not supported.</translation>
    </message>
    <message>
        <source>
--Err: The color&apos;s count of Image is not supported.</source>
        <translation>
--Err: The color&apos;s count of Image is not supported.</translation>
    </message>
    <message>
        <source>
--Err: Image is out of range.
Please check the size of the image, Margin and pageHeader of printing.</source>
        <translation>
--Err: Image is out of range.
Please check the size of the image, Margin and pageHeader of printing.</translation>
    </message>
    <message>
        <source>
--Err: Printing be terminated.</source>
        <translation>
--Err: Printing be terminated.</translation>
    </message>
    <message>
        <source>
--Err: Belt will be printed outside the media, Please reset the belt width or space with the image.</source>
        <translation>
--Err: Belt will be printed outside the media, Please reset the belt width or space with the image.</translation>
    </message>
    <message>
        <source>
--Err: RIP file can&apos;t be opened.</source>
        <translation>
--Err: RIP file can&apos;t be opened.</translation>
    </message>
    <message>
        <source>
--Err: RIP file has an error.</source>
        <translation>
--Err: RIP file has an error.</translation>
    </message>
    <message>
        <source>
--Alarm: Carriage collision protector is still worked.</source>
        <translation>
--Alarm: Carriage collision protector is still worked.</translation>
    </message>
    <message>
        <source>
--Alarm: Printer is being manual operation status.</source>
        <translation>
--Alarm: Printer is being manual operation status.</translation>
    </message>
    <message>
        <source>
--Alarm: Media flatten roller is not on rear position.</source>
        <translation>
--Alarm: Media flatten roller is not on rear position.</translation>
    </message>
    <message>
        <source>
--Alarm: Process liquor shower is not in position.</source>
        <translation>
--Alarm: Process liquor shower is not in position.</translation>
    </message>
    <message>
        <source>
--Alarm: Pressing machine is not in position.</source>
        <translation>
--Alarm: Pressing machine is not in position.</translation>
    </message>
    <message>
        <source>
--Alarm: The front media flatness sensor is signaled.</source>
        <translation>
--Alarm: The front media flatness sensor is signaled.</translation>
    </message>
    <message>
        <source>
--Alarm: The rear media flatness sensor is signaled.</source>
        <translation>
--Alarm: The rear media flatness sensor is signaled.</translation>
    </message>
    <message>
        <source>
--Alarm: The media feed mode is not in auto status.</source>
        <translation>
--Alarm: The media feed mode is not in auto status.</translation>
    </message>
    <message>
        <source>
--Alarm: Carriage height value has an exception.</source>
        <translation>
--Alarm: Carriage height value has an exception.</translation>
    </message>
    <message>
        <source>
--Alarm: No media can be fed.</source>
        <translation>
--Alarm: No media can be fed.</translation>
    </message>
    <message>
        <source>
--Alarm: No media can be Rolled back.</source>
        <translation>
--Alarm: No media can be Rolled back.</translation>
    </message>
    <message>
        <source>
--Alarm: printer is enforced into manual operation status--No media can be Rolled back.</source>
        <translation>
--Alarm: printer is enforced into manual operation status--No media can be Rolled back.</translation>
    </message>
    <message>
        <source>
--Alarm: --.</source>
        <translation>
--Alarm: --.</translation>
    </message>
    <message>
        <source>
--Alarm: Belt cleaning sink is not in position.</source>
        <translation>
--Alarm: Belt cleaning sink is not in position.</translation>
    </message>
    <message>
        <source>
--Err: Head control board&apos;s initialization parameter has an error.</source>
        <translation>
--Err: Head control board&apos;s initialization parameter has an error.</translation>
    </message>
    <message>
        <source>
--Err: Head control board&apos;s initialization is failed.</source>
        <translation>
--Err: Head control board&apos;s initialization is failed.</translation>
    </message>
    <message>
        <source>
--Err: Setting Head control board Printing parameter is failed.</source>
        <translation>
--Err: Setting Head control board Printing parameter is failed.</translation>
    </message>
    <message>
        <source>
--Err: Setting Head control board working mode is failed.</source>
        <translation>
--Err: Setting Head control board working mode is failed.</translation>
    </message>
    <message>
        <source>
--Err: Print Head command is failed. -- of HCB</source>
        <translation>
--Err: Print Head command is failed. -- of HCB</translation>
    </message>
    <message>
        <source>
--Err: Peripherals control board&apos;s Initialization is failed.</source>
        <translation>
--Err: Peripherals control board&apos;s Initialization is failed.</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: carriage up and down.</source>
        <translation>
--Err: Command of peripherals control board is failed. 
--Act: carriage up and down.</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: press ink.</source>
        <translation>
--Err: Command of peripherals control board is failed. 
--Act: press ink.</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: wipe head.</source>
        <translation>
--Err: Command of peripherals control board is failed. 
--Act: wipe head.</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: keeping wet.</source>
        <translation>
--Err: Command of peripherals control board is failed. 
--Act: keeping wet.</translation>
    </message>
    <message>
        <source>
--Err: Command of Peripherals control board is failed. 
--Act: reading Peripherals status.</source>
        <translation>
--Err: Command of Peripherals control board is failed. 
--Act: reading Peripherals status.</translation>
    </message>
    <message>
        <source>
--Err: Command of Peripherals control board is failed. 
--Act: degas OnOff.</source>
        <translation>
--Err: Command of Peripherals control board is failed. 
--Act: degas OnOff.</translation>
    </message>
    <message>
        <source>
--Err: Command of Peripherals control board is failed. 
--Act: belt heater OnOff.</source>
        <translation>
--Err: Command of Peripherals control board is failed. 
--Act: belt heater OnOff.</translation>
    </message>
    <message>
        <source>
--Err: Command of Peripherals control board is failed. 
--Act: belt Cleaning OnOff.</source>
        <translation>
--Err: Command of Peripherals control board is failed. 
--Act: belt Cleaning OnOff.</translation>
    </message>
    <message>
        <source>
--Err: Command of Peripherals control board is failed. 
--Act: brush whirl OnOff.</source>
        <translation>
--Err: Command of Peripherals control board is failed. 
--Act: brush whirl OnOff.</translation>
    </message>
    <message>
        <source>
--Err: Command of Peripherals control board is failed. 
--Act: setting Work mode.</source>
        <translation>
--Err: Command of Peripherals control board is failed. 
--Act: setting Work mode.</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: Spraying process liquor.</source>
        <translation>
--Err: Command of peripherals control board is failed. 
--Act: Spraying process liquor.</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: pressing.</source>
        <translation>
--Err: Command of peripherals control board is failed. 
--Act: pressing.</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: resetting negative Pressure.</source>
        <translation>
--Err: Command of peripherals control board is failed. 
--Act: resetting negative Pressure.</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: belt dryer OnOff.</source>
        <translation>
--Err: Command of peripherals control board is failed. 
--Act: belt dryer OnOff.</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: Reading the status of carriage Collision protector.</source>
        <translation>
--Err: Command of peripherals control board is failed. 
--Act: Reading the status of carriage Collision protector.</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: Reseting the signal of Collision protector.</source>
        <translation>
--Err: Command of peripherals control board is failed. 
--Act: Reseting the signal of Collision protector.</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: reading PCB&apos;s working mode.</source>
        <translation>
--Err: Command of peripherals control board is failed. 
--Act: reading PCB&apos;s working mode.</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: reading Peripherals Limit switch.</source>
        <translation>
--Err: Command of peripherals control board is failed. 
--Act: reading Peripherals Limit switch.</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: reading carriage height.</source>
        <translation>
--Err: Command of peripherals control board is failed. 
--Act: reading carriage height.</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: flatten roller OnOff.</source>
        <translation>
--Err: Command of peripherals control board is failed. 
--Act: flatten roller OnOff.</translation>
    </message>
    <message>
        <source>
--Err: Command of peripherals control board is failed. 
--Act: Reading flatten roller&apos;s status.</source>
        <translation>
--Err: Command of peripherals control board is failed. 
--Act: Reading flatten roller&apos;s status.</translation>
    </message>
    <message>
        <source>
--Err:</source>
        <translation>
--Err:</translation>
    </message>
    <message>
        <source>
--Err: Moving system&apos;s initialization is failed.</source>
        <translation>
--Err: Moving system&apos;s initialization is failed.</translation>
    </message>
    <message>
        <source>
--Err: Moving system&apos;s initialization parameter has an error.</source>
        <translation>
--Err: Moving system&apos;s initialization parameter has an error.</translation>
    </message>
    <message>
        <source>
--Err: Motor servo driver&apos;s resetting is failed.</source>
        <translation>
--Err: Motor servo driver&apos;s resetting is failed.</translation>
    </message>
    <message>
        <source>
--Err: The movement command is failed.</source>
        <translation>
--Err: The movement command is failed.</translation>
    </message>
    <message>
        <source>
--Err: The command of IsHome is failed.</source>
        <translation>
--Err: The command of IsHome is failed.</translation>
    </message>
    <message>
        <source>
--Err: The command of getting motor&apos;s position is failed.</source>
        <translation>
--Err: The command of getting motor&apos;s position is failed.</translation>
    </message>
    <message>
        <source>
--Err: The command of reading the Status of Carriage height limit switch is failed.</source>
        <translation>
--Err: The command of reading the Status of Carriage height limit switch is failed.</translation>
    </message>
    <message>
        <source>
--Err: The movement of Carriage up and down is failed.</source>
        <translation>
--Err: The movement of Carriage up and down is failed.</translation>
    </message>
    <message>
        <source>
--Err: The movement is interrupted.</source>
        <translation>
--Err: The movement is interrupted.</translation>
    </message>
    <message>
        <source>
--Err: The data transfer card&apos;s initialization is failed.</source>
        <translation>
--Err: The data transfer card&apos;s initialization is failed.</translation>
    </message>
    <message>
        <source>
--Alarm: The safety door is not closed.</source>
        <translation>
--Alarm: The safety door is not closed.</translation>
    </message>
    <message>
        <source>
--Err: The data engine module&apos;s initialization is failed.</source>
        <translation>
--Err: The data engine module&apos;s initialization is failed.</translation>
    </message>
    <message>
        <source>
--Err: The data engine module_0&apos;s creating is failed.</source>
        <translation>
--Err: The data engine module_0&apos;s creating is failed.</translation>
    </message>
    <message>
        <source>
--Err: The data engine module_1&apos;s creating is failed.</source>
        <translation>
--Err: The data engine module_1&apos;s creating is failed.</translation>
    </message>
    <message>
        <source>
--Err: The data Processing has an error.</source>
        <translation>
--Err: The data Processing has an error.</translation>
    </message>
</context>
<context>
    <name>QHeadparameter_Konica</name>
    <message>
        <source>Read</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Adjust Voltage</source>
        <translation>Adjust Voltage</translation>
    </message>
    <message>
        <source>Base Voltage</source>
        <translation>Base Voltage</translation>
    </message>
    <message>
        <source>Reading temperature...</source>
        <translation>Reading temperature...</translation>
    </message>
    <message>
        <source>Writing temperature...</source>
        <translation>Writing temperature...</translation>
    </message>
    <message>
        <source>Reading Voltage offset...</source>
        <translation>Reading Voltage offset...</translation>
    </message>
    <message>
        <source>Writing Voltage adjust value...</source>
        <translation>Writing Voltage adjust value...</translation>
    </message>
    <message>
        <source>unknown error code</source>
        <translation>unknown error code</translation>
    </message>
    <message>
        <source>Temperature writing is successfully.</source>
        <translation>Temperature writing is successfully.</translation>
    </message>
    <message>
        <source>Temperature writing is failed!--%1</source>
        <translation>Temperature writing is failed!--%1</translation>
    </message>
    <message>
        <source>Voltage writing is successfully.</source>
        <translation>Voltage writing is successfully.</translation>
    </message>
    <message>
        <source>Voltage writing is failed!--%1</source>
        <translation>Voltage writing is failed!--%1</translation>
    </message>
    <message>
        <source>Temperature reading is failed!--%1</source>
        <translation>Temperature reading is failed!--%1</translation>
    </message>
    <message>
        <source>Temperature reading is successfully.</source>
        <translation>Temperature reading is successfully.</translation>
    </message>
    <message>
        <source>Temperature reading is failed! --return Value is abnormal!</source>
        <translation>Temperature reading is failed! --return Value is abnormal!</translation>
    </message>
    <message>
        <source>some heads temperature is abnormal!</source>
        <translation>some heads temperature is abnormal!</translation>
    </message>
    <message>
        <source>Voltage reading is failed!--%1</source>
        <translation>Voltage reading is failed!--%1</translation>
    </message>
    <message>
        <source>Voltage reading is successfully.</source>
        <translation>Voltage reading is successfully.</translation>
    </message>
    <message>
        <source>Voltage reading is failed, --return Value is abnormal!</source>
        <translation>Voltage reading is failed, --return Value is abnormal!</translation>
    </message>
    <message>
        <source>Some heads voltage can&apos;t be read! --return Value is abnormal!</source>
        <translation>Some heads voltage can&apos;t be read! --return Value is abnormal!</translation>
    </message>
</context>
<context>
    <name>QHeightSystem</name>
    <message>
        <source>Measure height...</source>
        <translation>Measure height...</translation>
    </message>
    <message>
        <source>measuring height is finished.</source>
        <translation>measuring height is finished.</translation>
    </message>
    <message>
        <source>measuring height is failed.</source>
        <translation>measuring height is failed.</translation>
    </message>
    <message>
        <source>Measuring height is refused while a print is running.</source>
        <translation>Measuring height is refused while a print is running.</translation>
    </message>
</context>
<context>
    <name>QHistory</name>
    <message>
        <source>Printed Len(feet)</source>
        <translation>Printed Len(feet)</translation>
    </message>
    <message>
        <source>Printed Len(m)</source>
        <translation>Printed Len(m)</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Export Tips</source>
        <translation>Export Tips</translation>
    </message>
    <message>
        <source>Excel is not detected, the export file will be saved as text-based format.</source>
        <translation>Excel is not detected, the export file will be saved as text-based format.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export Finished</source>
        <translation>Export Finished</translation>
    </message>
    <message>
        <source>Open the exported file?       </source>
        <translation>Open the exported file?       </translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Export Failed</translation>
    </message>
    <message>
        <source>The history could not be saved as
%1

%2</source>
        <translation>The history could not be saved as
%1

%2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No File
Selected</source>
        <translation>No File
Selected</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>File
Not Exist</source>
        <translation>File
Not Exist</translation>
    </message>
    <message>
        <source>File
Can&apos;t Open</source>
        <translation>File
Can&apos;t Open</translation>
    </message>
    <message>
        <source>Resolution
Error</source>
        <translation>Resolution
Error</translation>
    </message>
    <message>
        <source>Color count
Error</source>
        <translation>Color count
Error</translation>
    </message>
    <message>
        <source>Preivew
Auto Off</source>
        <translation>Preivew
Auto Off</translation>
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
        <translation>Cleaning spray is enabled.</translation>
    </message>
    <message>
        <source>Cleaning spray is disabled.</source>
        <translation>Cleaning spray is disabled.</translation>
    </message>
    <message>
        <source>Cleaning spray command is failed.
%1</source>
        <translation>Cleaning spray command is failed.
%1</translation>
    </message>
    <message>
        <source>unknown error code</source>
        <translation>unknown error code</translation>
    </message>
    <message>
        <source>The board data could not be read from the printer; nothing was written to it.</source>
        <translation>The board data could not be read from the printer; nothing was written to it.</translation>
    </message>
    <message>
        <source>The board data could not be written to the printer.</source>
        <translation>The board data could not be written to the printer.</translation>
    </message>
    <message>
        <source>The UV lamp status could not be read from the printer; the lamps were left as they are.</source>
        <translation>The UV lamp status could not be read from the printer; the lamps were left as they are.</translation>
    </message>
    <message>
        <source>The UV lamp status could not be written to the printer.</source>
        <translation>The UV lamp status could not be written to the printer.</translation>
    </message>
    <message>
        <source>The service colours could not be sent to the printer; they were not saved.</source>
        <translation>The service colours could not be sent to the printer; they were not saved.</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Ink Type</source>
        <translation>Ink Type</translation>
    </message>
    <message>
        <source>Layer%1</source>
        <translation>Layer%1</translation>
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
        <translation>Carriage is moving</translation>
    </message>
    <message>
        <source>Belt or beam is moving</source>
        <translation>Belt or beam is moving</translation>
    </message>
    <message>
        <source>carriage height is adjusting...</source>
        <translation>carriage height is adjusting...</translation>
    </message>
    <message>
        <source>unknown error code</source>
        <translation>unknown error code</translation>
    </message>
    <message>
        <source>Carriage motion is finished.</source>
        <translation>Carriage motion is finished.</translation>
    </message>
    <message>
        <source>Carriage motion is failed.
%1</source>
        <translation>Carriage motion is failed.
%1</translation>
    </message>
    <message>
        <source>Belt motion is finished.</source>
        <translation>Belt motion is finished.</translation>
    </message>
    <message>
        <source>Belt motion is failed.
%1</source>
        <translation>Belt motion is failed.
%1</translation>
    </message>
    <message>
        <source>Carriage is Lifted upmost.</source>
        <translation>Carriage is Lifted upmost.</translation>
    </message>
    <message>
        <source>Carriage lifting is failed.
%1</source>
        <translation>Carriage lifting is failed.
%1</translation>
    </message>
    <message>
        <source>Carriage is lifted downmost.</source>
        <translation>Carriage is lifted downmost.</translation>
    </message>
    <message>
        <source>measuring media is finished.</source>
        <translation>measuring media is finished.</translation>
    </message>
    <message>
        <source>measuring media is failed.
%1</source>
        <translation>measuring media is failed.
%1</translation>
    </message>
    <message>
        <source>Heads auto clean is finished.</source>
        <translation>Heads auto clean is finished.</translation>
    </message>
    <message>
        <source>Heads auto clean is failed.
%1</source>
        <translation>Heads auto clean is failed.
%1</translation>
    </message>
    <message>
        <source>Ink pressing is finished.</source>
        <translation>Ink pressing is finished.</translation>
    </message>
    <message>
        <source>Ink pressing is failed.
%1</source>
        <translation>Ink pressing is failed.
%1</translation>
    </message>
    <message>
        <source>Heads wiping is finished.</source>
        <translation>Heads wiping is finished.</translation>
    </message>
    <message>
        <source>Heads wiping is failed.
%1</source>
        <translation>Heads wiping is failed.
%1</translation>
    </message>
    <message>
        <source>Loading ink successfully.</source>
        <translation>Loading ink successfully.</translation>
    </message>
    <message>
        <source>Loading ink is failed.
%1</source>
        <translation>Loading ink is failed.
%1</translation>
    </message>
    <message>
        <source>Set step speed finished.</source>
        <translation>Set step speed finished.</translation>
    </message>
    <message>
        <source>Set step speed failed.
%1</source>
        <translation>Set step speed failed.
%1</translation>
    </message>
</context>
<context>
    <name>QPrinterParamSetting_Konica</name>
    <message>
        <source>Left Offset</source>
        <translation>Left Offset</translation>
    </message>
    <message>
        <source>Right Offset</source>
        <translation>Right Offset</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Group1-2  </source>
        <translation>Group1-2  </translation>
    </message>
    <message>
        <source>Group2-3</source>
        <translation>Group2-3</translation>
    </message>
    <message>
        <source>Group%1-%2</source>
        <translation>Group%1-%2</translation>
    </message>
    <message>
        <source>The step could not be revised.</source>
        <translation>The step could not be revised.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Start to print calibration image: %1</source>
        <translation>Start to print calibration image: %1</translation>
    </message>
    <message>
        <source>Start Calibration printing...</source>
        <translation>Start Calibration printing...</translation>
    </message>
    <message>
        <source>Calibration printing is finished successfully.</source>
        <translation>Calibration printing is finished successfully.</translation>
    </message>
    <message>
        <source>Calibration printing was terminated.</source>
        <translation>Calibration printing was terminated.</translation>
    </message>
    <message>
        <source>Calibration printing is failed.</source>
        <translation>Calibration printing is failed.</translation>
    </message>
    <message>
        <source>Calibration printing is refused while a print is running.</source>
        <translation>Calibration printing is refused while a print is running.</translation>
    </message>
</context>
<context>
    <name>QPrnFileXMLParser</name>
    <message>
        <source>The job list could not be read and was kept as %1; starting with an empty list.</source>
        <translation>The job list could not be read and was kept as %1; starting with an empty list.</translation>
    </message>
    <message>
        <source>The job list is larger than %1 MB and was kept as %2; starting with an empty list.</source>
        <translation>The job list is larger than %1 MB and was kept as %2; starting with an empty list.</translation>
    </message>
    <message>
        <source>The job list is not a regular file and was kept as %1; starting with an empty list.</source>
        <translation>The job list is not a regular file and was kept as %1; starting with an empty list.</translation>
    </message>
    <message>
        <source>Some entries of the job list could not be read; the list as found was kept as %1.</source>
        <translation>Some entries of the job list could not be read; the list as found was kept as %1.</translation>
    </message>
    <message>
        <source>the job-list file was not loaded</source>
        <translation>the job-list file was not loaded</translation>
    </message>
    <message>
        <source>The oldest finished jobs (%1) were moved to %2 to keep the job list under %3 MB.</source>
        <translation>The oldest finished jobs (%1) were moved to %2 to keep the job list under %3 MB.</translation>
    </message>
</context>
<context>
    <name>QQuickPrint</name>
    <message>
        <source>Move to top</source>
        <translation>Move to top</translation>
    </message>
    <message>
        <source>Move to bottom</source>
        <translation>Move to bottom</translation>
    </message>
    <message>
        <source>Move to previous</source>
        <translation>Move to previous</translation>
    </message>
    <message>
        <source>Move to next</source>
        <translation>Move to next</translation>
    </message>
    <message>
        <source>Estimated ink</source>
        <translation>Estimated ink</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Print start failed.</source>
        <translation>Print start failed.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Off line</source>
        <translation>Off line</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Idle</translation>
    </message>
    <message>
        <source>On line</source>
        <translation>On line</translation>
    </message>
    <message>
        <source>  Print</source>
        <translation>  Print</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Printing...</translation>
    </message>
    <message>
        <source>  Pause</source>
        <translation>  Pause</translation>
    </message>
    <message>
        <source>Start to print: %1</source>
        <translation>Start to print: %1</translation>
    </message>
    <message>
        <source>  Resume</source>
        <translation>  Resume</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Printing is paused.</source>
        <translation>Printing is paused.</translation>
    </message>
    <message>
        <source>Printing is Resumed.</source>
        <translation>Printing is Resumed.</translation>
    </message>
    <message>
        <source>Terminating...</source>
        <translation>Terminating...</translation>
    </message>
    <message>
        <source>Completing...</source>
        <translation>Completing...</translation>
    </message>
    <message>
        <source>Calibrating...</source>
        <translation>Calibrating...</translation>
    </message>
    <message>
        <source>Printing was terminated.</source>
        <translation>Printing was terminated.</translation>
    </message>
    <message>
        <source>Printing was completed.</source>
        <translation>Printing was completed.</translation>
    </message>
    <message>
        <source>Printing was terminated(printed: %1m).</source>
        <translation>Printing was terminated(printed: %1m).</translation>
    </message>
    <message>
        <source>Printing was completed(printed: %1m).</source>
        <translation>Printing was completed(printed: %1m).</translation>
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
        <translation>A file with same name is already opened:

%1</translation>
    </message>
    <message>
        <source>This file name cannot be kept in the job list:

%1</source>
        <translation>This file name cannot be kept in the job list:

%1</translation>
    </message>
    <message>
        <source>XQVexlor</source>
        <translation>XQVexlor</translation>
    </message>
    <message>
        <source>Files can not be deleted when printing.</source>
        <translation>Files can not be deleted when printing.</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected files?</source>
        <translation>Are you sure to delete the selected files?</translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Open Files</translation>
    </message>
    <message>
        <source>Rip File (*.prn *.prt)</source>
        <translation>Rip File (*.prn *.prt)</translation>
    </message>
    <message>
        <source>Edtimated Ink</source>
        <translation>Edtimated Ink</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Not available</translation>
    </message>
    <message>
        <source>Negatvie pressure too low!</source>
        <translation>Negatvie pressure too low!</translation>
    </message>
    <message>
        <source>Negatvie pressure too high!</source>
        <translation>Negatvie pressure too high!</translation>
    </message>
    <message>
        <source>Ink box outage!</source>
        <translation>Ink box outage!</translation>
    </message>
    <message>
        <source>Failed to read liquid level for ink box!</source>
        <translation>Failed to read liquid level for ink box!</translation>
    </message>
    <message>
        <source>Ink box overflow!</source>
        <translation>Ink box overflow!</translation>
    </message>
    <message>
        <source>Waste ink tank overflow!</source>
        <translation>Waste ink tank overflow!</translation>
    </message>
    <message>
        <source>Belt deviation detected!</source>
        <translation>Belt deviation detected!</translation>
    </message>
    <message>
        <source>Gas shortage!</source>
        <translation>Gas shortage!</translation>
    </message>
    <message>
        <source>Uneven media detected!</source>
        <translation>Uneven media detected!</translation>
    </message>
    <message>
        <source>Safety door opened!</source>
        <translation>Safety door opened!</translation>
    </message>
    <message>
        <source>The winder tension rail halted on the up position, no paper or limitation switch error!</source>
        <translation>The winder tension rail halted on the up position, no paper or limitation switch error!</translation>
    </message>
    <message>
        <source>Step backward button is pressed in printing!</source>
        <translation>Step backward button is pressed in printing!</translation>
    </message>
    <message>
        <source>The internal winder driver is out of order!</source>
        <translation>The internal winder driver is out of order!</translation>
    </message>
    <message>
        <source>The external winder driver is out of order!</source>
        <translation>The external winder driver is out of order!</translation>
    </message>
    <message>
        <source>The media might have been rolled into sink!</source>
        <translation>The media might have been rolled into sink!</translation>
    </message>
    <message>
        <source>The media has been pulled up by rewinder, carriage collision might be caused!</source>
        <translation>The media has been pulled up by rewinder, carriage collision might be caused!</translation>
    </message>
    <message>
        <source>Step forward button is pressed in printing!</source>
        <translation>Step forward button is pressed in printing!</translation>
    </message>
    <message>
        <source>Step driver error detected, please restart the printer!</source>
        <translation>Step driver error detected, please restart the printer!</translation>
    </message>
    <message>
        <source>The winder sensor detects the media is running out, please check the media and then reboot the printer!</source>
        <translation>The winder sensor detects the media is running out, please check the media and then reboot the printer!</translation>
    </message>
    <message>
        <source>Car collision detected!</source>
        <translation>Car collision detected!</translation>
    </message>
    <message>
        <source>can&apos;t be concatenated due to different image width</source>
        <translation>can&apos;t be concatenated due to different image width</translation>
    </message>
    <message>
        <source>can&apos;t be concatenated due to different X resolution</source>
        <translation>can&apos;t be concatenated due to different X resolution</translation>
    </message>
    <message>
        <source>can&apos;t be concatenated due to different Y resolution</source>
        <translation>can&apos;t be concatenated due to different Y resolution</translation>
    </message>
    <message>
        <source>can&apos;t be concatenated due to different print mode</source>
        <translation>can&apos;t be concatenated due to different print mode</translation>
    </message>
    <message>
        <source>The printer is not ready, please retry later.</source>
        <translation>The printer is not ready, please retry later.</translation>
    </message>
    <message>
        <source>Failed to open the file.</source>
        <translation>Failed to open the file.</translation>
    </message>
    <message>
        <source>Failed to read the file.</source>
        <translation>Failed to read the file.</translation>
    </message>
    <message>
        <source>The resolution is not supported.</source>
        <translation>The resolution is not supported.</translation>
    </message>
    <message>
        <source>The color count is not correct.</source>
        <translation>The color count is not correct.</translation>
    </message>
    <message>
        <source>The margin or image width is out of print scope.</source>
        <translation>The margin or image width is out of print scope.</translation>
    </message>
    <message>
        <source>Failed to initialize print task.</source>
        <translation>Failed to initialize print task.</translation>
    </message>
    <message>
        <source>Machine movements are refused while a print is running.</source>
        <translation>Machine movements are refused while a print is running.</translation>
    </message>
    <message>
        <source>Failed to open calibration file.</source>
        <translation>Failed to open calibration file.</translation>
    </message>
    <message>
        <source>Failed to parse calibration file.</source>
        <translation>Failed to parse calibration file.</translation>
    </message>
    <message>
        <source>Failed to pump print data.</source>
        <translation>Failed to pump print data.</translation>
    </message>
    <message>
        <source>Failed to prepare pumping data.</source>
        <translation>Failed to prepare pumping data.</translation>
    </message>
    <message>
        <source>Failed to open the RIP file.</source>
        <translation>Failed to open the RIP file.</translation>
    </message>
    <message>
        <source>Failed to read the RIP file.</source>
        <translation>Failed to read the RIP file.</translation>
    </message>
    <message>
        <source>Failed to map the RIP file.</source>
        <translation>Failed to map the RIP file.</translation>
    </message>
    <message>
        <source>The printer is in motion, please retry later.</source>
        <translation>The printer is in motion, please retry later.</translation>
    </message>
    <message>
        <source>The printer is in OFFLINE mode.</source>
        <translation>The printer is in OFFLINE mode.</translation>
    </message>
    <message>
        <source>Failed to transmit pass data to printhead board.</source>
        <translation>Failed to transmit pass data to printhead board.</translation>
    </message>
    <message>
        <source>Failed to print pass on printhead board.</source>
        <translation>Failed to print pass on printhead board.</translation>
    </message>
    <message>
        <source>Car collision detected.</source>
        <translation>Car collision detected.</translation>
    </message>
    <message>
        <source>Car moving was failed when printing.</source>
        <translation>Car moving was failed when printing.</translation>
    </message>
    <message>
        <source>Car resume position is not correct.</source>
        <translation>Car resume position is not correct.</translation>
    </message>
    <message>
        <source>Failed to initialize the car motor.</source>
        <translation>Failed to initialize the car motor.</translation>
    </message>
    <message>
        <source>Failed to move car.</source>
        <translation>Failed to move car.</translation>
    </message>
    <message>
        <source>Failed to read the home state of car</source>
        <translation>Failed to read the home state of car</translation>
    </message>
    <message>
        <source>Failed to read the car height.</source>
        <translation>Failed to read the car height.</translation>
    </message>
    <message>
        <source>Failed to read the car collision status.</source>
        <translation>Failed to read the car collision status.</translation>
    </message>
    <message>
        <source>Failed to set car height.</source>
        <translation>Failed to set car height.</translation>
    </message>
    <message>
        <source>Print height check failed, please lift down and up the carriage to confirm the height.</source>
        <translation>Print height check failed, please lift down and up the carriage to confirm the height.</translation>
    </message>
    <message>
        <source>Failed to initialize the step motor.</source>
        <translation>Failed to initialize the step motor.</translation>
    </message>
    <message>
        <source>Failed to step belt.</source>
        <translation>Failed to step belt.</translation>
    </message>
    <message>
        <source>Failed to initialize the head board.</source>
        <translation>Failed to initialize the head board.</translation>
    </message>
    <message>
        <source>Failed to set the print parameter for the head board</source>
        <translation>Failed to set the print parameter for the head board</translation>
    </message>
    <message>
        <source>Failed to set work mode for the head board.</source>
        <translation>Failed to set work mode for the head board.</translation>
    </message>
    <message>
        <source>Failed to communicate with the head board.</source>
        <translation>Failed to communicate with the head board.</translation>
    </message>
    <message>
        <source>Failed to initialize the peripheral board.</source>
        <translation>Failed to initialize the peripheral board.</translation>
    </message>
    <message>
        <source>Failed to connect to the peripheral board, </source>
        <translation>Failed to connect to the peripheral board, </translation>
    </message>
    <message>
        <source>Failed to set work mode for peripherial board.</source>
        <translation>Failed to set work mode for peripherial board.</translation>
    </message>
    <message>
        <source>BIOS upgrade failed.</source>
        <translation>BIOS upgrade failed.</translation>
    </message>
    <message>
        <source>Uneven media detected.</source>
        <translation>Uneven media detected.</translation>
    </message>
    <message>
        <source>Feed mode is not auto.</source>
        <translation>Feed mode is not auto.</translation>
    </message>
    <message>
        <source>Failed to press ink.</source>
        <translation>Failed to press ink.</translation>
    </message>
    <message>
        <source>Failed to wipe head.</source>
        <translation>Failed to wipe head.</translation>
    </message>
    <message>
        <source>Failed to keep wet.</source>
        <translation>Failed to keep wet.</translation>
    </message>
    <message>
        <source>Failed to read the printer status.</source>
        <translation>Failed to read the printer status.</translation>
    </message>
    <message>
        <source>Failed to switch the degass.</source>
        <translation>Failed to switch the degass.</translation>
    </message>
    <message>
        <source>Failed to switch the belt heater.</source>
        <translation>Failed to switch the belt heater.</translation>
    </message>
    <message>
        <source>Failed to switch the belt clean.</source>
        <translation>Failed to switch the belt clean.</translation>
    </message>
    <message>
        <source>Failed to switch the belt dryer.</source>
        <translation>Failed to switch the belt dryer.</translation>
    </message>
    <message>
        <source>Failed to switch the brush.</source>
        <translation>Failed to switch the brush.</translation>
    </message>
    <message>
        <source>Failed to set negative presure.</source>
        <translation>Failed to set negative presure.</translation>
    </message>
    <message>
        <source>Failed to read the ON/OFF status.</source>
        <translation>Failed to read the ON/OFF status.</translation>
    </message>
    <message>
        <source>Failed to read the limit switches.</source>
        <translation>Failed to read the limit switches.</translation>
    </message>
    <message>
        <source>Failed to switch the flat roller.</source>
        <translation>Failed to switch the flat roller.</translation>
    </message>
    <message>
        <source>Failed to read the flat roller status.</source>
        <translation>Failed to read the flat roller status.</translation>
    </message>
    <message>
        <source>The safety door is opened.</source>
        <translation>The safety door is opened.</translation>
    </message>
    <message>
        <source>The print travel is out of scope, please check the margin or image width.</source>
        <translation>The print travel is out of scope, please check the margin or image width.</translation>
    </message>
    <message>
        <source>Failed to set rewinder status.</source>
        <translation>Failed to set rewinder status.</translation>
    </message>
    <message>
        <source>The press roller is not ready.</source>
        <translation>The press roller is not ready.</translation>
    </message>
    <message>
        <source>Connected to printer successfully.</source>
        <translation>Connected to printer successfully.</translation>
    </message>
    <message>
        <source>the printer turns into OFFLINE mode.</source>
        <translation>the printer turns into OFFLINE mode.</translation>
    </message>
    <message>
        <source>Updating the printer firmware, it will take about 1 minute, please wait...</source>
        <translation>Updating the printer firmware, it will take about 1 minute, please wait...</translation>
    </message>
    <message>
        <source>Firmware updating failed, please contact technical support.</source>
        <translation>Firmware updating failed, please contact technical support.</translation>
    </message>
    <message>
        <source>Firmware updating completed, current version: %1.</source>
        <translation>Firmware updating completed, current version: %1.</translation>
    </message>
    <message>
        <source>Pause button on machine was pressed.</source>
        <translation>Pause button on machine was pressed.</translation>
    </message>
    <message>
        <source>Pause button on machine was released.</source>
        <translation>Pause button on machine was released.</translation>
    </message>
    <message>
        <source> Printing was terminated(printed: %1m).</source>
        <translation> Printing was terminated(printed: %1m).</translation>
    </message>
    <message>
        <source>Alarm: </source>
        <translation>Alarm: </translation>
    </message>
    <message>
        <source>No. %1</source>
        <translation>No. %1</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source> ink tank outage!</source>
        <translation> ink tank outage!</translation>
    </message>
    <message>
        <source>Channel %1 ink supplying time out!</source>
        <translation>Channel %1 ink supplying time out!</translation>
    </message>
    <message>
        <source>Unknown alarm type: %1</source>
        <translation>Unknown alarm type: %1</translation>
    </message>
    <message>
        <source>Unknown error: %1</source>
        <translation>Unknown error: %1</translation>
    </message>
    <message>
        <source>

Please clear the alarm and then press OK to continue...  </source>
        <translation>

Please clear the alarm and then press OK to continue...  </translation>
    </message>
    <message>
        <source>Printer alarm</source>
        <translation>Printer alarm</translation>
    </message>
    <message>
        <source>The alarm was cleared by user.</source>
        <translation>The alarm was cleared by user.</translation>
    </message>
    <message>
        <source>Printing was completed(printed: %1ft).</source>
        <translation>Printing was completed(printed: %1ft).</translation>
    </message>
    <message>
        <source>Printing was terminated(printed: %1ft).</source>
        <translation>Printing was terminated(printed: %1ft).</translation>
    </message>
    <message>
        <source> Printing was terminated(printed: %1ft).</source>
        <translation> Printing was terminated(printed: %1ft).</translation>
    </message>
    <message>
        <source>The printer stopped taking data.</source>
        <translation>The printer stopped taking data.</translation>
    </message>
</context>
<context>
    <name>QStatusMessage</name>
    <message>
        <source>the software started.</source>
        <translation>the software started.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 File can&apos;t be opened.
--File: %2</source>
        <translation>%1 File can&apos;t be opened.
--File: %2</translation>
    </message>
    <message>
        <source>%1 File -%2- has an error!</source>
        <translation>%1 File -%2- has an error!</translation>
    </message>
    <message>
        <source>%1 %2 folder has an error</source>
        <translation>%1 %2 folder has an error</translation>
    </message>
    <message>
        <source>%1 the software startup was failed!
--Module: %2</source>
        <translation>%1 the software startup was failed!
--Module: %2</translation>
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
        <translation>BIOS Upgrade completed, current version: %1.</translation>
    </message>
</context>
<context>
    <name>ShowEstimatedInk</name>
    <message>
        <source>Actual Image Len(ft)</source>
        <translation>Actual Image Len(ft)</translation>
    </message>
    <message>
        <source>Actual Image Len(m)</source>
        <translation>Actual Image Len(m)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>KDVexlor is already running with this application folder:
%1
Use the window of that program.</source>
        <translation>KDVexlor is already running with this application folder:
%1
Use the window of that program.</translation>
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
        <translation>Column %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Row %1</translation>
    </message>
</context>
<context>
    <name>newWaveform</name>
    <message>
        <source>New waveform</source>
        <translation>New waveform</translation>
    </message>
    <message>
        <source>Waveform name:</source>
        <translation>Waveform name:</translation>
    </message>
    <message>
        <source>Apllied to:</source>
        <translation>Apllied to:</translation>
    </message>
    <message>
        <source>All Colors</source>
        <translation>All Colors</translation>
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
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>tab_EstimatedInk</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Job List</source>
        <translation>Job List</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>Actual Job Len(m)</source>
        <translation>Actual Job Len(m)</translation>
    </message>
    <message>
        <source>Estimated Ink Amount(ml)</source>
        <translation>Estimated Ink Amount(ml)</translation>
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
        <translation>Calibration Printing</translation>
    </message>
    <message>
        <source>Nozzle Check</source>
        <translation>Nozzle Check</translation>
    </message>
    <message>
        <source>Mechanical Angle Check</source>
        <translation>Mechanical Angle Check</translation>
    </message>
    <message>
        <source>Mechanical Vertical Check </source>
        <translation>Mechanical Vertical Check </translation>
    </message>
    <message>
        <source>Left horizontal Calibration</source>
        <translation>Left horizontal Calibration</translation>
    </message>
    <message>
        <source>Right horizontal Calibration</source>
        <translation>Right horizontal Calibration</translation>
    </message>
    <message>
        <source>Bidirection horizontal Calibration</source>
        <translation>Bidirection horizontal Calibration</translation>
    </message>
    <message>
        <source>Vertical Calibration </source>
        <translation>Vertical Calibration </translation>
    </message>
    <message>
        <source>Nozzle All Check</source>
        <translation>Nozzle All Check</translation>
    </message>
    <message>
        <source>Check Overlap Vertical</source>
        <translation>Check Overlap Vertical</translation>
    </message>
    <message>
        <source>Eng Step Calibration </source>
        <translation>Eng Step Calibration </translation>
    </message>
    <message>
        <source>Mechanical Cross Head Check</source>
        <translation>Mechanical Cross Head Check</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Head Offset</source>
        <translation>Head Offset</translation>
    </message>
    <message>
        <source>Bidirection:</source>
        <translation>Bidirection:</translation>
    </message>
    <message>
        <source>720DPI_Height Speed</source>
        <translation>720DPI_Height Speed</translation>
    </message>
    <message>
        <source>720DPI_Medium Speed</source>
        <translation>720DPI_Medium Speed</translation>
    </message>
    <message>
        <source>720DPI_Low Speed</source>
        <translation>720DPI_Low Speed</translation>
    </message>
    <message>
        <source>360DPI_Height Speed</source>
        <translation>360DPI_Height Speed</translation>
    </message>
    <message>
        <source>360DPI_Medium Speed</source>
        <translation>360DPI_Medium Speed</translation>
    </message>
    <message>
        <source>360DPI_Low Speed</source>
        <translation>360DPI_Low Speed</translation>
    </message>
    <message>
        <source>All Cali</source>
        <translation>All Cali</translation>
    </message>
    <message>
        <source>Color Cali</source>
        <translation>Color Cali</translation>
    </message>
    <message>
        <source>Fast Cali</source>
        <translation>Fast Cali</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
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
        <translation>Line Width:</translation>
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
        <translation>Left Offset</translation>
    </message>
    <message>
        <source>Right Offset</source>
        <translation>Right Offset</translation>
    </message>
    <message>
        <source>Step Calibration</source>
        <translation>Step Calibration</translation>
    </message>
    <message>
        <source>1Pass</source>
        <translation>1Pass</translation>
    </message>
    <message>
        <source>2Pass</source>
        <translation>2Pass</translation>
    </message>
    <message>
        <source>3Pass</source>
        <translation>3Pass</translation>
    </message>
    <message>
        <source>4Pass</source>
        <translation>4Pass</translation>
    </message>
    <message>
        <source>5Pass</source>
        <translation>5Pass</translation>
    </message>
    <message>
        <source>6Pass</source>
        <translation>6Pass</translation>
    </message>
    <message>
        <source>7Pass</source>
        <translation>7Pass</translation>
    </message>
    <message>
        <source>8Pass</source>
        <translation>8Pass</translation>
    </message>
    <message>
        <source>9Pass</source>
        <translation>9Pass</translation>
    </message>
    <message>
        <source>10Pass</source>
        <translation>10Pass</translation>
    </message>
    <message>
        <source>11Pass</source>
        <translation>11Pass</translation>
    </message>
    <message>
        <source>12Pass</source>
        <translation>12Pass</translation>
    </message>
    <message>
        <source>13Pass</source>
        <translation>13Pass</translation>
    </message>
    <message>
        <source>14Pass</source>
        <translation>14Pass</translation>
    </message>
    <message>
        <source>15Pass</source>
        <translation>15Pass</translation>
    </message>
    <message>
        <source>16Pass</source>
        <translation>16Pass</translation>
    </message>
    <message>
        <source>17Pass</source>
        <translation>17Pass</translation>
    </message>
    <message>
        <source>18Pass</source>
        <translation>18Pass</translation>
    </message>
    <message>
        <source>19Pass</source>
        <translation>19Pass</translation>
    </message>
    <message>
        <source>20Pass</source>
        <translation>20Pass</translation>
    </message>
    <message>
        <source>21Pass</source>
        <translation>21Pass</translation>
    </message>
    <message>
        <source>22Pass</source>
        <translation>22Pass</translation>
    </message>
    <message>
        <source>23Pass</source>
        <translation>23Pass</translation>
    </message>
    <message>
        <source>24Pass</source>
        <translation>24Pass</translation>
    </message>
    <message>
        <source>25Pass</source>
        <translation>25Pass</translation>
    </message>
    <message>
        <source>26Pass</source>
        <translation>26Pass</translation>
    </message>
    <message>
        <source>27Pass</source>
        <translation>27Pass</translation>
    </message>
    <message>
        <source>28Pass</source>
        <translation>28Pass</translation>
    </message>
    <message>
        <source>29Pass</source>
        <translation>29Pass</translation>
    </message>
    <message>
        <source>30Pass</source>
        <translation>30Pass</translation>
    </message>
    <message>
        <source>=&gt;</source>
        <translation>=&gt;</translation>
    </message>
    <message>
        <source>Adjustment Value:</source>
        <translation>Adjustment Value:</translation>
    </message>
    <message>
        <source>Standard Step:</source>
        <translation>Standard Step:</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Step:</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Overlap</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>Head</translation>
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
        <translation>Error Logs</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Printer List</source>
        <translation>Printer List</translation>
    </message>
    <message>
        <source>Current Printer</source>
        <translation>Current Printer</translation>
    </message>
    <message>
        <source>No Printer</source>
        <translation>No Printer</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Software:</source>
        <translation>Software:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Hardware:</source>
        <translation>Hardware:</translation>
    </message>
    <message>
        <source>Printed:</source>
        <translation>Printed:</translation>
    </message>
    <message>
        <source>System Log:</source>
        <translation>System Log:</translation>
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
        <translation>Factory Settings</translation>
    </message>
    <message>
        <source>Using Grating Encoder </source>
        <translation>Using Grating Encoder </translation>
    </message>
    <message>
        <source>Using Servo Encoder</source>
        <translation>Using Servo Encoder</translation>
    </message>
    <message>
        <source>Car on the right</source>
        <translation>Car on the right</translation>
    </message>
    <message>
        <source>Support Z-axis measure </source>
        <translation>Support Z-axis measure </translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Head Nozzle:</source>
        <translation>Head Nozzle:</translation>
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
        <translation>Color Space: </translation>
    </message>
    <message>
        <source>Group Space: </source>
        <translation>Group Space: </translation>
    </message>
    <message>
        <source>Y Space: </source>
        <translation>Y Space: </translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Angle:</translation>
    </message>
    <message>
        <source>White Number: </source>
        <translation>White Number: </translation>
    </message>
    <message>
        <source>Color Number of Coating: </source>
        <translation>Color Number of Coating: </translation>
    </message>
    <message>
        <source>Extended Settings</source>
        <translation>Extended Settings</translation>
    </message>
    <message>
        <source>Print Resolution: </source>
        <translation>Print Resolution: </translation>
    </message>
    <message>
        <source>Platform Distance Y: </source>
        <translation>Platform Distance Y: </translation>
    </message>
    <message>
        <source>Platform Distance X: </source>
        <translation>Platform Distance X: </translation>
    </message>
    <message>
        <source>Y Resolution: </source>
        <translation>Y Resolution: </translation>
    </message>
    <message>
        <source>Maximum Deviation Position:</source>
        <translation>Maximum Deviation Position:</translation>
    </message>
    <message>
        <source>Grating Resolution:</source>
        <translation>Grating Resolution:</translation>
    </message>
    <message>
        <source>Z Default Location:</source>
        <translation>Z Default Location:</translation>
    </message>
    <message>
        <source>Origin-End Buffer Distance :</source>
        <translation>Origin-End Buffer Distance :</translation>
    </message>
    <message>
        <source>End Buffer Distance : </source>
        <translation>End Buffer Distance : </translation>
    </message>
    <message>
        <source>Topological Mode:</source>
        <translation>Topological Mode:</translation>
    </message>
    <message>
        <source>An Optical Fiber Connection Expansion Board</source>
        <translation>An Optical Fiber Connection Expansion Board</translation>
    </message>
    <message>
        <source>Two Fibers Connected to The Same Expansion Board </source>
        <translation>Two Fibers Connected to The Same Expansion Board </translation>
    </message>
    <message>
        <source>Two Optical Fibers Connecting Different Expansion Plates </source>
        <translation>Two Optical Fibers Connecting Different Expansion Plates </translation>
    </message>
    <message>
        <source>Head Board Number: </source>
        <translation>Head Board Number: </translation>
    </message>
    <message>
        <source>Port Selection of Adapter Board:</source>
        <translation>Port Selection of Adapter Board:</translation>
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
        <translation>Temperature</translation>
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
        <translation>Set Temperature</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Voltage </source>
        <translation>Voltage </translation>
    </message>
    <message>
        <source>Adjust Voltage</source>
        <translation>Adjust Voltage</translation>
    </message>
    <message>
        <source>Base Voltage</source>
        <translation>Base Voltage</translation>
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
        <translation>Clean Spray</translation>
    </message>
    <message>
        <source>Period: </source>
        <translation>Period: </translation>
    </message>
    <message>
        <source>Clean Spray Interval:</source>
        <translation>Clean Spray Interval:</translation>
    </message>
    <message>
        <source>Auto Clean Spray:</source>
        <translation>Auto Clean Spray:</translation>
    </message>
    <message>
        <source>Auto Clean Spray Configuration:</source>
        <translation>Auto Clean Spray Configuration:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequency:</translation>
    </message>
    <message>
        <source>Manual Clean Spray Configuration:</source>
        <translation>Manual Clean Spray Configuration:</translation>
    </message>
    <message>
        <source>Idle Spray Use Strong Param</source>
        <translation>Idle Spray Use Strong Param</translation>
    </message>
    <message>
        <source>Clean Spray Before Printing</source>
        <translation>Clean Spray Before Printing</translation>
    </message>
    <message>
        <source>Idle Clean Spray</source>
        <translation>Idle Clean Spray</translation>
    </message>
    <message>
        <source>Spray Time Before Print: </source>
        <translation>Spray Time Before Print: </translation>
    </message>
    <message>
        <source>Print Configuration</source>
        <translation>Print Configuration</translation>
    </message>
    <message>
        <source>Gradual Change </source>
        <translation>Gradual Change </translation>
    </message>
    <message>
        <source>Uniformity </source>
        <translation>Uniformity </translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Wave</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Feather:</source>
        <translation>Feather:</translation>
    </message>
    <message>
        <source>Feather Type:</source>
        <translation>Feather Type:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Weak</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Multiple Ink：</source>
        <translation>Multiple Ink：</translation>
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
        <translation>Picture Space: </translation>
    </message>
    <message>
        <source>Y Continue Print</source>
        <translation>Y Continue Print</translation>
    </message>
    <message>
        <source>Skip White</source>
        <translation>Skip White</translation>
    </message>
    <message>
        <source>Skip White Time:</source>
        <translation>Skip White Time:</translation>
    </message>
    <message>
        <source>Joint Feather</source>
        <translation>Joint Feather</translation>
    </message>
    <message>
        <source>Direction Print</source>
        <translation>Direction Print</translation>
    </message>
    <message>
        <source>Constant Step</source>
        <translation>Constant Step</translation>
    </message>
    <message>
        <source>Mirror Print</source>
        <translation>Mirror Print</translation>
    </message>
    <message>
        <source>One Pass Skip</source>
        <translation>One Pass Skip</translation>
    </message>
    <message>
        <source>Exquisite Feather</source>
        <translation>Exquisite Feather</translation>
    </message>
    <message>
        <source>White Ink and Oil Gloss</source>
        <translation>White Ink and Oil Gloss</translation>
    </message>
    <message>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <source>Varnish</source>
        <translation>Varnish</translation>
    </message>
    <message>
        <source>Ink Level:</source>
        <translation>Ink Level:</translation>
    </message>
    <message>
        <source>Inverse</source>
        <translation>Inverse</translation>
    </message>
    <message>
        <source>Intersect</source>
        <translation>Intersect</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Black</translation>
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
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Rip</source>
        <translation>Rip</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Multilayer Print</source>
        <translation>Multilayer Print</translation>
    </message>
    <message>
        <source>Layer Number:</source>
        <translation>Layer Number:</translation>
    </message>
    <message>
        <source>Print only one layer
at a time </source>
        <translation>Print only one layer
at a time </translation>
    </message>
    <message>
        <source>UV Light Shutter Setting</source>
        <translation>UV Light Shutter Setting</translation>
    </message>
    <message>
        <source>L Lmap</source>
        <translation>L Lmap</translation>
    </message>
    <message>
        <source>R Lmap</source>
        <translation>R Lmap</translation>
    </message>
    <message>
        <source>Right Dir</source>
        <translation>Right Dir</translation>
    </message>
    <message>
        <source>Left Dir</source>
        <translation>Left Dir</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Power:</translation>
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
        <translation>L to Nozzle Dis:</translation>
    </message>
    <message>
        <source>R to Nozzle Dis:</source>
        <translation>R to Nozzle Dis:</translation>
    </message>
    <message>
        <source>Shutter ahead ON:</source>
        <translation>Shutter ahead ON:</translation>
    </message>
    <message>
        <source>Double Y Axis</source>
        <translation>Double Y Axis</translation>
    </message>
    <message>
        <source>Double Y Ratio: </source>
        <translation>Double Y Ratio: </translation>
    </message>
    <message>
        <source>Max Deviation Pos:</source>
        <translation>Max Deviation Pos:</translation>
    </message>
    <message>
        <source>Correction Bias</source>
        <translation>Correction Bias</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Width: </source>
        <translation>Width: </translation>
    </message>
    <message>
        <source>Medium Length: </source>
        <translation>Medium Length: </translation>
    </message>
    <message>
        <source>Y: </source>
        <translation>Y: </translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Equivalent to Image</source>
        <translation>Equivalent to Image</translation>
    </message>
    <message>
        <source>Both Sides</source>
        <translation>Both Sides</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>No Bar</source>
        <translation>No Bar</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distance:</translation>
    </message>
    <message>
        <source>Color Overlap</source>
        <translation>Color Overlap</translation>
    </message>
    <message>
        <source>Ordinary</source>
        <translation>Ordinary</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Base Color:</source>
        <translation>Base Color:</translation>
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
        <translation>Move Control</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Double click to move continuously. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Double click to move continuously. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Stop&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Stop&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Move Length</source>
        <translation>Move Length</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Move left&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Move left&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Speed level&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Speed level&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Move right&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Move right&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Double click to move continuously&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Double click to move continuously&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Height Control</source>
        <translation>Height Control</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Up&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Up&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Car Lift Speed:</source>
        <translation>Car Lift Speed:</translation>
    </message>
    <message>
        <source>Z Move Length:</source>
        <translation>Z Move Length:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Down&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Down&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Measure medium</source>
        <translation>Measure medium</translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation>Margin:</translation>
    </message>
    <message>
        <source>Medium thickness:</source>
        <translation>Medium thickness:</translation>
    </message>
    <message>
        <source>Pager Header</source>
        <translation>Pager Header</translation>
    </message>
    <message>
        <source>Car Height:</source>
        <translation>Car Height:</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Upgrade Board</source>
        <translation>Upgrade Board</translation>
    </message>
</context>
</TS>
