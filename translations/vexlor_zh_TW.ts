<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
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
