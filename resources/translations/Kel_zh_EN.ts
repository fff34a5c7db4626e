<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CActionHistory</name>
    <message>
        <source>Undone on page &quot;%1&quot;: %2</source>
        <translation>Undone on page &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Redone on page &quot;%1&quot;: %2</source>
        <translation>Redone on page &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>CAction_AddMemberPhoto</name>
    <message numerus="yes">
        <source>photo import of %n member(s)</source>
        <translation>
            <numerusform>photo import of %n member</numerusform>
            <numerusform>photo import of %n members</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is out of the list; the photo file stays in the photo folder</source>
        <translation>%1 is out of the list; the photo file stays in the photo folder</translation>
    </message>
    <message>
        <source>%1 are out of the list; their photo files stay in the photo folder</source>
        <translation>%1 are out of the list; their photo files stay in the photo folder</translation>
    </message>
    <message>
        <source>%1 is back at the end of the list</source>
        <translation>%1 is back at the end of the list</translation>
    </message>
    <message>
        <source>%1 are back at the end of the list</source>
        <translation>%1 are back at the end of the list</translation>
    </message>
</context>
<context>
    <name>CAction_DeleteMerPho</name>
    <message numerus="yes">
        <source>deletion of %n member(s)</source>
        <translation>
            <numerusform>deletion of %n member</numerusform>
            <numerusform>deletion of %n members</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is back at the end of the list</source>
        <translation>%1 is back at the end of the list</translation>
    </message>
    <message>
        <source>%1 are back at the end of the list, on their seats</source>
        <translation>%1 are back at the end of the list, on their seats</translation>
    </message>
    <message>
        <source>%1 is out of the list again</source>
        <translation>%1 is out of the list again</translation>
    </message>
    <message>
        <source>%1 are out of the list again</source>
        <translation>%1 are out of the list again</translation>
    </message>
</context>
<context>
    <name>CAction_EditVDF</name>
    <message numerus="yes">
        <source>name-card texts of %n seat(s) without a member</source>
        <translation>
            <numerusform>name-card texts of %n seat without a member</numerusform>
            <numerusform>name-card texts of %n seats without a member</numerusform>
        </translation>
    </message>
    <message>
        <source>as before the edit</source>
        <translation>as before the edit</translation>
    </message>
    <message>
        <source>as edited</source>
        <translation>as edited</translation>
    </message>
</context>
<context>
    <name>CAction_ImportMembers</name>
    <message numerus="yes">
        <source>The member list holds %n member(s).</source>
        <translation>
            <numerusform>The member list holds %n member.</numerusform>
            <numerusform>The member list holds %n members.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo file(s) put back into the photo folder.</source>
        <translation>
            <numerusform>%n photo file put back into the photo folder.</numerusform>
            <numerusform>%n photo files put back into the photo folder.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo file(s) could not be put back: a file of that name is in the photo folder.</source>
        <translation>
            <numerusform>%n photo file could not be put back: a file of that name is in the photo folder.</numerusform>
            <numerusform>%n photo files could not be put back: files of those names are in the photo folder.</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Moving the photo files</source>
        <translation>Moving the photo files</translation>
    </message>
    <message>
        <source>Changing the member list</source>
        <translation>Changing the member list</translation>
    </message>
    <message numerus="yes">
        <source>%n seat(s) have the members they had before the import.</source>
        <translation>
            <numerusform>%n seat has the member it had before the import.</numerusform>
            <numerusform>%n seats have the members they had before the import.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seat(s) have the members the import seated.</source>
        <translation>
            <numerusform>%n seat has the member the import seated.</numerusform>
            <numerusform>%n seats have the members the import seated.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CAction_LinkMember</name>
    <message>
        <source>%1 is on seat %2</source>
        <translation>%1 is on seat %2</translation>
    </message>
    <message>
        <source>seat %1 is free</source>
        <translation>seat %1 is free</translation>
    </message>
    <message>
        <source>seat binding</source>
        <translation>seat binding</translation>
    </message>
</context>
<context>
    <name>CAction_MemberInfo</name>
    <message numerus="yes">
        <source>edit of %n member(s)</source>
        <translation>
            <numerusform>edit of %n member</numerusform>
            <numerusform>edit of %n members</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 has the position &quot;%2&quot; again, as before the edit</source>
        <translation>%1 has the position &quot;%2&quot; again, as before the edit</translation>
    </message>
    <message>
        <source>%1 has the position &quot;%2&quot; again, as edited</source>
        <translation>%1 has the position &quot;%2&quot; again, as edited</translation>
    </message>
    <message>
        <source>their names and positions are as before the edit</source>
        <translation>their names and positions are as before the edit</translation>
    </message>
    <message>
        <source>their names and positions are as edited</source>
        <translation>their names and positions are as edited</translation>
    </message>
</context>
<context>
    <name>CArrangeEtextDialog</name>
    <message>
        <source>Conference Information Display System Settigs</source>
        <translation>Conference Information Display System Settigs</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Italic</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Bold</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Preview Area</source>
        <translation>Preview Area</translation>
    </message>
    <message>
        <source>Edit Area</source>
        <translation>Edit Area</translation>
    </message>
    <message>
        <source>Control Area</source>
        <translation>Control Area</translation>
    </message>
    <message>
        <source>The text is empty: the plate will show nothing. Upload blank cabinets anyway?</source>
        <translation>The text is empty: the plate will show nothing. Upload blank cabinets anyway?</translation>
    </message>
</context>
<context>
    <name>CArrangeItem</name>
    <message>
        <source>You should import people&apos;s information when you chose sign-vote!</source>
        <translation>You should import people&apos;s information when you chose sign-vote!</translation>
    </message>
    <message>
        <source>You should import people&apos;s information when you chose sign-rate!</source>
        <translation>You should import people&apos;s information when you chose sign-rate!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>DynamicText</source>
        <translation>DynamicText</translation>
    </message>
    <message>
        <source>StaticText</source>
        <translation>StaticText</translation>
    </message>
    <message>
        <source>Set ID</source>
        <translation>Set ID</translation>
    </message>
    <message>
        <source>Bound Seat and Person</source>
        <translation>Bound Seat and Person</translation>
    </message>
</context>
<context>
    <name>CArrangeResizeDilog</name>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CArrangeScene</name>
    <message>
        <source>Import Members</source>
        <translation>Import Members</translation>
    </message>
    <message>
        <source>All Supported Files (*.bmp *.jpg *.png *.gif *.svg);;</source>
        <translation>All Supported Files (*.bmp *.jpg *.png *.gif *.svg);;</translation>
    </message>
    <message>
        <source>BMP Files (*.bmp);;SVG Files (*.svg);;PNG Files (*.png);;JPG Files (*.jpg);;GIF Files (*.gif)</source>
        <translation>BMP Files (*.bmp);;SVG Files (*.svg);;PNG Files (*.png);;JPG Files (*.jpg);;GIF Files (*.gif)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; could not be copied into &quot;%2&quot;; nothing was changed.</source>
        <translation>The picture &quot;%1&quot; could not be copied into &quot;%2&quot;; nothing was changed.</translation>
    </message>
    <message>
        <source>open pdf file</source>
        <translation>open pdf file</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF File (*.pdf)</translation>
    </message>
    <message>
        <source>processing...</source>
        <translation>processing...</translation>
    </message>
    <message>
        <source>The PDF document &quot;%1&quot; could not be converted.</source>
        <translation>The PDF document &quot;%1&quot; could not be converted.</translation>
    </message>
    <message>
        <source>The PDF converter &quot;%1&quot; could not be started.</source>
        <translation>The PDF converter &quot;%1&quot; could not be started.</translation>
    </message>
    <message>
        <source>Some pages could not be copied:
%1</source>
        <translation>Some pages could not be copied:
%1</translation>
    </message>
</context>
<context>
    <name>CArrangeTabBar</name>
    <message>
        <source>Import Scene</source>
        <translation>Import Scene</translation>
    </message>
    <message>
        <source>Open Config</source>
        <translation>Open Config</translation>
    </message>
    <message>
        <source>Config Files (*.*)</source>
        <translation>Config Files (*.*)</translation>
    </message>
</context>
<context>
    <name>CChartSettingDialog</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Dynamic Text Type</source>
        <translation>Dynamic Text Type</translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation>Insert Row</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Delete Row</translation>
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
    <name>CColorDialog</name>
    <message>
        <source>Color Setting</source>
        <translation>Color Setting</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparency</translation>
    </message>
</context>
<context>
    <name>CDatabaseProject</name>
    <message>
        <source>Opening the file</source>
        <translation>Opening the file</translation>
    </message>
    <message>
        <source>Starting the transaction</source>
        <translation>Starting the transaction</translation>
    </message>
    <message>
        <source>Writing the page &quot;%1&quot;</source>
        <translation>Writing the page &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Writing item %1 of the page &quot;%2&quot;</source>
        <translation>Writing item %1 of the page &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Storing the changes</source>
        <translation>Storing the changes</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>The file %1 could not be written; it keeps its previous content.

%2</source>
        <translation>The file %1 could not be written; it keeps its previous content.

%2</translation>
    </message>
    <message>
        <source>The file %1 could not be written completely; it may hold part of this save.

%2</source>
        <translation>The file %1 could not be written completely; it may hold part of this save.

%2</translation>
    </message>
    <message numerus="yes">
        <source>(%n more failure(s))</source>
        <translation>
            <numerusform>(%n more failure)</numerusform>
            <numerusform>(%n more failures)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CDisposeTeaTabWidget</name>
    <message>
        <source>Seat ID</source>
        <translation>Seat ID</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Apply Tea</source>
        <translation>Apply Tea</translation>
    </message>
    <message>
        <source>done</source>
        <translation>done</translation>
    </message>
</context>
<context>
    <name>CDlgAbout</name>
    <message>
        <source>About KEL</source>
        <translation>About KEL</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Kel Conference System</source>
        <translation>Kel Conference System</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CDlgAddTab</name>
    <message>
        <source>2 Vote(Column)</source>
        <translation>2 Vote(Column)</translation>
    </message>
    <message>
        <source>Vote Template 1</source>
        <translation>Vote Template 1</translation>
    </message>
    <message>
        <source>Vote Template</source>
        <translation>Vote Template</translation>
    </message>
    <message>
        <source>3 Vote(Pie)</source>
        <translation>3 Vote(Pie)</translation>
    </message>
    <message>
        <source>4 Election(Pie)</source>
        <translation>4 Election(Pie)</translation>
    </message>
    <message>
        <source>Select Template 1</source>
        <translation>Select Template 1</translation>
    </message>
    <message>
        <source>Select Template</source>
        <translation>Select Template</translation>
    </message>
    <message>
        <source>5 Evaluation(Column)</source>
        <translation>5 Evaluation(Column)</translation>
    </message>
    <message>
        <source>Rate Template 1</source>
        <translation>Rate Template 1</translation>
    </message>
    <message>
        <source>Rate Template</source>
        <translation>Rate Template</translation>
    </message>
    <message>
        <source>6 Voting statistics(Pie)</source>
        <translation>6 Voting statistics(Pie)</translation>
    </message>
    <message>
        <source>Vote Statistics Template 1</source>
        <translation>Vote Statistics Template 1</translation>
    </message>
    <message>
        <source>Vote Statistics Template</source>
        <translation>Vote Statistics Template</translation>
    </message>
    <message>
        <source>7 Sign-in(Column)</source>
        <translation>7 Sign-in(Column)</translation>
    </message>
    <message>
        <source>Sign-in Template 1</source>
        <translation>Sign-in Template 1</translation>
    </message>
    <message>
        <source>Sign-in Template</source>
        <translation>Sign-in Template</translation>
    </message>
    <message>
        <source>8 Sign-in(Pie)</source>
        <translation>8 Sign-in(Pie)</translation>
    </message>
    <message>
        <source>1 Blank Scene</source>
        <translation>1 Blank Scene</translation>
    </message>
    <message>
        <source>Blank Tempalte 1</source>
        <translation>Blank Tempalte 1</translation>
    </message>
    <message>
        <source>Blank Tempalte</source>
        <translation>Blank Tempalte</translation>
    </message>
    <message>
        <source>Scene Template</source>
        <translation>Scene Template</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Blank</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
</context>
<context>
    <name>CDlgAlterMember</name>
    <message>
        <source>Edit Person Information</source>
        <translation>Edit Person Information</translation>
    </message>
    <message>
        <source>Card Person Information</source>
        <translation>Card Person Information</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Seat Information:</source>
        <translation>Seat Information:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Person Information</source>
        <translation>Person Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Name cann&apos;t empty</source>
        <translation>Name cann&apos;t empty</translation>
    </message>
    <message>
        <source>Member ID:</source>
        <translation>Member ID:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CDlgBindSeatPerson</name>
    <message>
        <source>Bind Seat Person</source>
        <translation>Bind Seat Person</translation>
    </message>
    <message>
        <source>Import Excel</source>
        <translation>Import Excel</translation>
    </message>
    <message>
        <source>Export Excel</source>
        <translation>Export Excel</translation>
    </message>
    <message>
        <source>Bind Person</source>
        <translation>Bind Person</translation>
    </message>
    <message>
        <source>Prompt Dialog</source>
        <translation>Prompt Dialog</translation>
    </message>
    <message>
        <source>Bind seat success!</source>
        <translation>Bind seat success!</translation>
    </message>
    <message>
        <source>Bind seat failed,please try again!</source>
        <translation>Bind seat failed,please try again!</translation>
    </message>
    <message>
        <source>Open Excel</source>
        <translation>Open Excel</translation>
    </message>
    <message>
        <source>*.xls</source>
        <translation>*.xls</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Save Excel</translation>
    </message>
    <message>
        <source>The file form is not the &apos;.xls&apos;,export excel failed,please try again!</source>
        <translation>The file form is not the &apos;.xls&apos;,export excel failed,please try again!</translation>
    </message>
    <message>
        <source>Export success!</source>
        <translation>Export success!</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) name a seat that is on no main seat page; nobody was bound for them.</source>
        <translation>
            <numerusform>%n row names a seat that is on no main seat page; nobody was bound for it.</numerusform>
            <numerusform>%n rows name a seat that is on no main seat page; nobody was bound for them.</numerusform>
        </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The workbook %1 holds %2, which this program cannot write back. It was left as it is; choose a new file for the seat table.</source>
        <translation>The workbook %1 holds %2, which this program cannot write back. It was left as it is; choose a new file for the seat table.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Save the seat table to a new file</source>
        <translation>Save the seat table to a new file</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Seat table written to %1.</source>
        <translation>Seat table written to %1.</translation>
    </message>
    <message>
        <source>Bind Person cancelled: the member list, the seats and the photo folder are as they were.</source>
        <translation>Bind Person cancelled: the member list, the seats and the photo folder are as they were.</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) could not be written into the photo folder: %1. Their members have no photo.</source>
        <translation>
            <numerusform>%n picture could not be written into the photo folder: %1. Its member has no photo.</numerusform>
            <numerusform>%n pictures could not be written into the photo folder: %1. Their members have no photo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The member list holds %n member(s).</source>
        <translation>
            <numerusform>The member list holds %n member.</numerusform>
            <numerusform>The member list holds %n members.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo file(s) written into the photo folder.</source>
        <translation>
            <numerusform>%n photo file written into the photo folder.</numerusform>
            <numerusform>%n photo files written into the photo folder.</numerusform>
        </translation>
    </message>
    <message>
        <source>The seat table was not written to %1: %2</source>
        <translation>The seat table was not written to %1: %2</translation>
    </message>
    <message>
        <source>Export Excel cancelled: %1 was left as it is.</source>
        <translation>Export Excel cancelled: %1 was left as it is.</translation>
    </message>
    <message>
        <source>Seat table written into the hidden sheet &quot;%1&quot; of %2.</source>
        <translation>Seat table written into the hidden sheet &quot;%1&quot; of %2.</translation>
    </message>
    <message>
        <source>The first sheet &quot;%1&quot; of %2 is hidden.</source>
        <translation>The first sheet &quot;%1&quot; of %2 is hidden.</translation>
    </message>
    <message>
        <source>The seat table is written into the first sheet, over its cells from A1, and the sheet stays hidden. Write it there?</source>
        <translation>The seat table is written into the first sheet, over its cells from A1, and the sheet stays hidden. Write it there?</translation>
    </message>
    <message>
        <source>Write into the Hidden Sheet</source>
        <translation>Write into the Hidden Sheet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The table the sheet &quot;%1&quot; held was replaced; none of its rows or columns are left.</source>
        <translation>The table the sheet &quot;%1&quot; held was replaced; none of its rows or columns are left.</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Seats</translation>
    </message>
</context>
<context>
    <name>CDlgBrowsePhoto</name>
    <message>
        <source>Browse Attendance</source>
        <translation>Browse Attendance</translation>
    </message>
    <message>
        <source>Write Card</source>
        <translation>Write Card</translation>
    </message>
    <message>
        <source>Read Card</source>
        <translation>Read Card</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cann&apos;t find Writer</source>
        <translation>Cann&apos;t find Writer</translation>
    </message>
    <message>
        <source>Writer connect error</source>
        <translation>Writer connect error</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Please insert card</source>
        <translation>Please insert card</translation>
    </message>
    <message>
        <source>Insert card error</source>
        <translation>Insert card error</translation>
    </message>
    <message>
        <source>Member ID does not fit on a card</source>
        <translation>Member ID does not fit on a card</translation>
    </message>
    <message>
        <source>Write card failed</source>
        <translation>Write card failed</translation>
    </message>
    <message>
        <source>This is a Empty Card</source>
        <translation>This is a Empty Card</translation>
    </message>
    <message>
        <source>Read card failed</source>
        <translation>Read card failed</translation>
    </message>
    <message>
        <source>Card written for %1 (member ID %2).</source>
        <translation>Card written for %1 (member ID %2).</translation>
    </message>
</context>
<context>
    <name>CDlgButtonFont</name>
    <message>
        <source>Set Font</source>
        <translation>Set Font</translation>
    </message>
</context>
<context>
    <name>CDlgButtonText</name>
    <message>
        <source>Button Text</source>
        <translation>Button Text</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CDlgButtonTextColor</name>
    <message>
        <source>Button Text Color</source>
        <translation>Button Text Color</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparency</translation>
    </message>
</context>
<context>
    <name>CDlgColumnSetting</name>
    <message>
        <source>Column Setting</source>
        <translation>Column Setting</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Maximum:</translation>
    </message>
</context>
<context>
    <name>CDlgCommandMacro</name>
    <message>
        <source>Commandline Setting</source>
        <translation>Commandline Setting</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation>Insert Row</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Delete Row</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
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
    <name>CDlgDisposeTea</name>
    <message>
        <source>Apply Tea</source>
        <translation>Apply Tea</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CDlgDynamicText</name>
    <message>
        <source>Dynamic Text Type</source>
        <translation>Dynamic Text Type</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Label:</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CDlgEditVfd</name>
    <message>
        <source>Edit Card Display</source>
        <translation>Edit Card Display</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Seat Info:</source>
        <translation>Seat Info:</translation>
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
    <name>CDlgEtextIP</name>
    <message>
        <source>Network Settings</source>
        <translation>Network Settings</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Alter</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Cabinet Amount</source>
        <translation>Cabinet Amount</translation>
    </message>
    <message>
        <source>Edit MAC address</source>
        <translation>Edit MAC address</translation>
    </message>
</context>
<context>
    <name>CDlgExcelIn</name>
    <message>
        <source>Import Excel</source>
        <translation>Import Excel</translation>
    </message>
    <message>
        <source>Select Sheet</source>
        <translation>Select Sheet</translation>
    </message>
    <message>
        <source>Picture Folder</source>
        <translation>Picture Folder</translation>
    </message>
    <message>
        <source>Man-made</source>
        <translation>Man-made</translation>
    </message>
    <message>
        <source>Name：</source>
        <translation>Name：</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Position：</source>
        <translation>Position：</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Seat Number：</source>
        <translation>Seat Number：</translation>
    </message>
    <message>
        <source>Seat Number</source>
        <translation>Seat Number</translation>
    </message>
    <message>
        <source>Picture Name：</source>
        <translation>Picture Name：</translation>
    </message>
    <message>
        <source>Picture Name</source>
        <translation>Picture Name</translation>
    </message>
    <message>
        <source>Add Import</source>
        <translation>Add Import</translation>
    </message>
    <message>
        <source>Recover Import</source>
        <translation>Recover Import</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Select xls File</source>
        <translation>Select xls File</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cann&apos;t open file</source>
        <translation>Cann&apos;t open file</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Select Folder</translation>
    </message>
    <message>
        <source>No workbook is open.</source>
        <translation>No workbook is open.</translation>
    </message>
    <message>
        <source>The workbook has no sheet &quot;%1&quot;.</source>
        <translation>The workbook has no sheet &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The sheet &quot;%1&quot; has no cell &quot;%2&quot;.</source>
        <translation>The sheet &quot;%1&quot; has no cell &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>They replaced the member list.</source>
        <translation>They replaced the member list.</translation>
    </message>
    <message>
        <source>They were added to the member list.</source>
        <translation>They were added to the member list.</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) skipped: the name is a formula without a saved value.</source>
        <translation>
            <numerusform>%n row skipped: the name is a formula without a saved value.</numerusform>
            <numerusform>%n rows skipped: the name is a formula without a saved value.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) skipped: the name cell is part of a merged cell.</source>
        <translation>
            <numerusform>%n row skipped: the name cell is part of a merged cell.</numerusform>
            <numerusform>%n rows skipped: the name cell is part of a merged cell.</numerusform>
        </translation>
    </message>
    <message>
        <source>The import stopped at row %1, whose name is empty; rows %1 to %2 were not read.</source>
        <translation>The import stopped at row %1, whose name is empty; rows %1 to %2 were not read.</translation>
    </message>
    <message>
        <source>Rows %1 to %2 were read, to the end of the sheet.</source>
        <translation>Rows %1 to %2 were read, to the end of the sheet.</translation>
    </message>
    <message>
        <source>The sheet has no row under the name header.</source>
        <translation>The sheet has no row under the name header.</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) named in the sheet are not pictures in the picture folder; those members have the default picture.</source>
        <translation>
            <numerusform>%n picture named in the sheet is not a picture in the picture folder; that member has the default picture.</numerusform>
            <numerusform>%n pictures named in the sheet are not pictures in the picture folder; those members have the default picture.</numerusform>
        </translation>
    </message>
    <message>
        <source>Excel Files (*.xls *.xlsx)</source>
        <translation>Excel Files (*.xls *.xlsx)</translation>
    </message>
    <message>
        <source>Replace the member list with the members read from the sheet?</source>
        <translation>Replace the member list with the members read from the sheet?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Update: those members take the position, seat number and picture their rows give, and keep their IDs.
Skip: only the other rows are added.
Add Anyway: they are added once more, as new members.</source>
        <translation>Update: those members take the position, seat number and picture their rows give, and keep their IDs.
Skip: only the other rows are added.
Add Anyway: they are added once more, as new members.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Add Anyway</source>
        <translation>Add Anyway</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message numerus="yes">
        <source>%n member(s) already in the list were updated from their rows.</source>
        <translation>
            <numerusform>%n member already in the list was updated from its row.</numerusform>
            <numerusform>%n members already in the list were updated from their rows.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) name members already in the list and were skipped.</source>
        <translation>
            <numerusform>%n row names a member already in the list and was skipped.</numerusform>
            <numerusform>%n rows name members already in the list and were skipped.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the imported members have the name of a member already in the list.</source>
        <translation>
            <numerusform>%n of the imported members has the name of a member already in the list.</numerusform>
            <numerusform>%n of the imported members have the name of a member already in the list.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n updated member(s) kept their photo: the picture their row names could not be copied.</source>
        <translation>
            <numerusform>%n updated member kept its photo: the picture its row names could not be copied.</numerusform>
            <numerusform>%n updated members kept their photo: the picture their row names could not be copied.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 cancelled: the member list, the seats and the photo folder are as they were.</source>
        <translation>%1 cancelled: the member list, the seats and the photo folder are as they were.</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) could not be written into the photo folder: %1. New members among them have the default picture.</source>
        <translation>
            <numerusform>%n picture could not be written into the photo folder: %1. A new member among them has the default picture.</numerusform>
            <numerusform>%n pictures could not be written into the photo folder: %1. New members among them have the default picture.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo file(s) written into the photo folder.</source>
        <translation>
            <numerusform>%n photo file written into the photo folder.</numerusform>
            <numerusform>%n photo files written into the photo folder.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (hidden)</source>
        <translation>%1 (hidden)</translation>
    </message>
    <message>
        <source>the hidden sheet &quot;%1&quot;</source>
        <translation>the hidden sheet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the sheet &quot;%1&quot;</source>
        <translation>the sheet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Reading %1</translation>
    </message>
    <message>
        <source>No member was read from %1, so the member list was left as it is.</source>
        <translation>No member was read from %1, so the member list was left as it is.</translation>
    </message>
    <message>
        <source>The rows were read from %1.</source>
        <translation>The rows were read from %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n member(s) imported from %1.</source>
        <translation>
            <numerusform>%n member imported from %1.</numerusform>
            <numerusform>%n members imported from %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them have a seat number that is on no page, so no page shows them.</source>
        <translation>
            <numerusform>%n of them has a seat number that is on no page, so no page shows it.</numerusform>
            <numerusform>%n of them have a seat number that is on no page, so no page shows them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n member(s) of the list go, with their seats and photos, </source>
        <translation>
            <numerusform>The %n member of the list goes, with its seat and photo, </numerusform>
            <numerusform>The %n members of the list go, with their seats and photos, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and the %n member(s) read from %1 take their place.</source>
        <translation>
            <numerusform>and the %n member read from %1 takes their place.</numerusform>
            <numerusform>and the %n members read from %1 take their place.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 row(s) read name members already in the list.</source>
        <translation>
            <numerusform>%n of the %1 rows read names a member already in the list.</numerusform>
            <numerusform>%n of the %1 rows read name members already in the list.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seat(s) that the rows of %1 name are held by members of the list.</source>
        <translation>
            <numerusform>%n seat that the rows of %1 name is held by a member of the list.</numerusform>
            <numerusform>%n seats that the rows of %1 name are held by members of the list.</numerusform>
        </translation>
    </message>
    <message>
        <source>Take the Seats: the imported members sit there and the members who held them have no seat; Undo gives the seats back.
Keep Their Seats: the members keep them, and the rows that name them are imported without a seat.</source>
        <translation>Take the Seats: the imported members sit there and the members who held them have no seat; Undo gives the seats back.
Keep Their Seats: the members keep them, and the rows that name them are imported without a seat.</translation>
    </message>
    <message>
        <source>Take the Seats</source>
        <translation>Take the Seats</translation>
    </message>
    <message>
        <source>Keep Their Seats</source>
        <translation>Keep Their Seats</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) name a seat that a member of the list holds and keeps: those members were imported without it.</source>
        <translation>
            <numerusform>%n row names a seat that a member of the list holds and keeps: that member was imported without it.</numerusform>
            <numerusform>%n rows name a seat that a member of the list holds and keeps: those members were imported without it.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CDlgExcelOut</name>
    <message>
        <source>Export Excel</source>
        <translation>Export Excel</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Name：</source>
        <translation>Name：</translation>
    </message>
    <message>
        <source>Position：</source>
        <translation>Position：</translation>
    </message>
    <message>
        <source>Seat Number：</source>
        <translation>Seat Number：</translation>
    </message>
    <message>
        <source>Picture Name：</source>
        <translation>Picture Name：</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Seat Number</source>
        <translation>Seat Number</translation>
    </message>
    <message>
        <source>Picture Name</source>
        <translation>Picture Name</translation>
    </message>
    <message>
        <source>Attendent Person</source>
        <translation>Attendent Person</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Can not save the workbook %1: %2</source>
        <translation>Can not save the workbook %1: %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Excel File(*.xlsx)</source>
        <translation>Excel File(*.xlsx)</translation>
    </message>
    <message>
        <source>Members exported to %1.</source>
        <translation>Members exported to %1.</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Members</translation>
    </message>
    <message>
        <source>Writing %1</source>
        <translation>Writing %1</translation>
    </message>
</context>
<context>
    <name>CDlgHostDataLoad</name>
    <message>
        <source>Host Data Download</source>
        <translation>Host Data Download</translation>
    </message>
    <message>
        <source>Date Type：</source>
        <translation>Date Type：</translation>
    </message>
    <message>
        <source>Project Update</source>
        <translation>Project Update</translation>
    </message>
    <message>
        <source>Card Update</source>
        <translation>Card Update</translation>
    </message>
    <message>
        <source>User Data Update</source>
        <translation>User Data Update</translation>
    </message>
    <message>
        <source>PDF1 Update</source>
        <translation>PDF1 Update</translation>
    </message>
    <message>
        <source>PDF2 Update</source>
        <translation>PDF2 Update</translation>
    </message>
    <message>
        <source>PDF3 Update</source>
        <translation>PDF3 Update</translation>
    </message>
    <message>
        <source>PDF4 Update</source>
        <translation>PDF4 Update</translation>
    </message>
    <message>
        <source>Update All</source>
        <translation>Update All</translation>
    </message>
    <message>
        <source>Appoint IP Update</source>
        <translation>Appoint IP Update</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Import File</translation>
    </message>
    <message>
        <source>File Length</source>
        <translation>File Length</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Download Update</translation>
    </message>
    <message>
        <source>Cancel Update</source>
        <translation>Cancel Update</translation>
    </message>
    <message>
        <source>Download Type</source>
        <translation>Download Type</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Select File</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>File Length :    </source>
        <translation>File Length :    </translation>
    </message>
    <message>
        <source>  (Byte)</source>
        <translation>  (Byte)</translation>
    </message>
    <message>
        <source>there is no page</source>
        <translation>there is no page</translation>
    </message>
    <message>
        <source>Dowload Fail</source>
        <translation>Dowload Fail</translation>
    </message>
    <message>
        <source>Download.db could not be built: %1</source>
        <translation>Download.db could not be built: %1</translation>
    </message>
    <message>
        <source>Pls select download file !</source>
        <translation>Pls select download file !</translation>
    </message>
    <message>
        <source>Opne File </source>
        <translation>Opne File </translation>
    </message>
    <message>
        <source>Opne file fail,please reload file!</source>
        <translation>Opne file fail,please reload file!</translation>
    </message>
    <message>
        <source>Upadta data fail,Pls check file or Internet connection!</source>
        <translation>Upadta data fail,Pls check file or Internet connection!</translation>
    </message>
    <message>
        <source>Dowload Over</source>
        <translation>Dowload Over</translation>
    </message>
    <message>
        <source>Upadta succeed!</source>
        <translation>Upadta succeed!</translation>
    </message>
    <message>
        <source>Conference Data Download</source>
        <translation>Conference Data Download</translation>
    </message>
    <message>
        <source>The host is not connected; nothing was sent.</source>
        <translation>The host is not connected; nothing was sent.</translation>
    </message>
    <message>
        <source>The host did not enter the download mode within %1 s.</source>
        <translation>The host did not enter the download mode within %1 s.</translation>
    </message>
    <message>
        <source>The host did not get ready for the file within %1 s.</source>
        <translation>The host did not get ready for the file within %1 s.</translation>
    </message>
    <message>
        <source>The host did not acknowledge the header within %1 s.</source>
        <translation>The host did not acknowledge the header within %1 s.</translation>
    </message>
    <message>
        <source>The file could not be read to its end.</source>
        <translation>The file could not be read to its end.</translation>
    </message>
    <message>
        <source>The host did not acknowledge packet %1 within %2 s.</source>
        <translation>The host did not acknowledge packet %1 within %2 s.</translation>
    </message>
    <message>
        <source>The host did not report the file complete within %1 s.</source>
        <translation>The host did not report the file complete within %1 s.</translation>
    </message>
    <message>
        <source>The link to the host was lost.</source>
        <translation>The link to the host was lost.</translation>
    </message>
    <message>
        <source>Nothing of %1 was sent.</source>
        <translation>Nothing of %1 was sent.</translation>
    </message>
    <message>
        <source>%1: %2 of %3 bytes sent, in %4 packets after the header.</source>
        <translation>%1: %2 of %3 bytes sent, in %4 packets after the header.</translation>
    </message>
    <message>
        <source>The host did not acknowledge chunk %1 within %2 s.</source>
        <translation>The host did not acknowledge chunk %1 within %2 s.</translation>
    </message>
    <message>
        <source>Name picture</source>
        <translation>Name picture</translation>
    </message>
    <message>
        <source>Position picture</source>
        <translation>Position picture</translation>
    </message>
    <message>
        <source>Message picture</source>
        <translation>Message picture</translation>
    </message>
    <message>
        <source>%1 for unit %2 not sent: %3 %4 of %5 chunks went out.</source>
        <translation>%1 for unit %2 not sent: %3 %4 of %5 chunks went out.</translation>
    </message>
    <message>
        <source>%1 for unit %2 not sent: %3</source>
        <translation>%1 for unit %2 not sent: %3</translation>
    </message>
    <message>
        <source>KEL Project(*.exd)</source>
        <translation>KEL Project(*.exd)</translation>
    </message>
    <message>
        <source>KEL  Motion(*.pdf)</source>
        <translation>KEL  Motion(*.pdf)</translation>
    </message>
</context>
<context>
    <name>CDlgHostDetSetting</name>
    <message>
        <source>CCU Advanced Settings</source>
        <translation>CCU Advanced Settings</translation>
    </message>
    <message>
        <source>Start Chairman Unit Sign-in Function</source>
        <translation>Start Chairman Unit Sign-in Function</translation>
    </message>
    <message>
        <source>Start Chairman Unit Voting Function</source>
        <translation>Start Chairman Unit Voting Function</translation>
    </message>
    <message>
        <source>Open Display Host Version</source>
        <translation>Open Display Host Version</translation>
    </message>
    <message>
        <source>Force Inserting Smart IC Card First</source>
        <translation>Force Inserting Smart IC Card First</translation>
    </message>
    <message>
        <source>Loudspeaker ON/OFF</source>
        <translation>Loudspeaker ON/OFF</translation>
    </message>
    <message>
        <source>Force Inserting Smart IC Card for Downloading info</source>
        <translation>Force Inserting Smart IC Card for Downloading info</translation>
    </message>
    <message>
        <source>Tea Service</source>
        <translation>Tea Service</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Input:</source>
        <translation>Input:</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Output:</translation>
    </message>
    <message>
        <source>Low-Volume:</source>
        <translation>Low-Volume:</translation>
    </message>
    <message>
        <source>High-Volume:</source>
        <translation>High-Volume:</translation>
    </message>
    <message>
        <source>Language Settings</source>
        <translation>Language Settings</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CDlgHostSetting</name>
    <message>
        <source>Host Settings</source>
        <translation>Host Settings</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Name/Position</source>
        <translation>Name/Position</translation>
    </message>
    <message>
        <source>FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>FREE</source>
        <translation>FREE</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>APPLY</translation>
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
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>Force Sign-in First</source>
        <translation>Force Sign-in First</translation>
    </message>
    <message>
        <source>Effective at the first time</source>
        <translation>Effective at the first time</translation>
    </message>
    <message>
        <source>Anonymous Voting</source>
        <translation>Anonymous Voting</translation>
    </message>
    <message>
        <source>All Senator</source>
        <translation>All Senator</translation>
    </message>
    <message>
        <source>Sign-in Person Selection</source>
        <translation>Sign-in Person Selection</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Customize</translation>
    </message>
    <message>
        <source>All Conference Person</source>
        <translation>All Conference Person</translation>
    </message>
    <message>
        <source>Name Display Unit Information</source>
        <translation>Name Display Unit Information</translation>
    </message>
    <message>
        <source>Microphone Settings</source>
        <translation>Microphone Settings</translation>
    </message>
    <message>
        <source>Conference Mode:</source>
        <translation>Conference Mode:</translation>
    </message>
    <message>
        <source>Max Active Speakers:</source>
        <translation>Max Active Speakers:</translation>
    </message>
    <message>
        <source>Voting Settings</source>
        <translation>Voting Settings</translation>
    </message>
    <message>
        <source>Voting and Sign-in Amount Settings</source>
        <translation>Voting and Sign-in Amount Settings</translation>
    </message>
    <message>
        <source>Voting Person AmountType</source>
        <translation>Voting Person AmountType</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CDlgInstallRect</name>
    <message>
        <source>Frame and Color</source>
        <translation>Frame and Color</translation>
    </message>
    <message>
        <source>Frame Thickness</source>
        <translation>Frame Thickness</translation>
    </message>
    <message>
        <source>Frame Type</source>
        <translation>Frame Type</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Continuous Line</translation>
    </message>
    <message>
        <source>Dotted Line</source>
        <translation>Dotted Line</translation>
    </message>
    <message>
        <source>Dot Line</source>
        <translation>Dot Line</translation>
    </message>
    <message>
        <source>Dot Dash Line</source>
        <translation>Dot Dash Line</translation>
    </message>
    <message>
        <source>Dashed Line</source>
        <translation>Dashed Line</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Customize</translation>
    </message>
    <message>
        <source>Frame Color</source>
        <translation>Frame Color</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparency</translation>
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
    <name>CDlgJumpView</name>
    <message>
        <source>show page：</source>
        <translation>show page：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Error Tips</source>
        <translation>Error Tips</translation>
    </message>
    <message>
        <source>Cann&apos;t find view object</source>
        <translation>Cann&apos;t find view object</translation>
    </message>
    <message>
        <source>Data show setting</source>
        <translation>Data show setting</translation>
    </message>
</context>
<context>
    <name>CDlgKBCamera</name>
    <message>
        <source>Keyboard Settings</source>
        <translation>Keyboard Settings</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>COM1</source>
        <translation>COM1</translation>
    </message>
    <message>
        <source>COM2</source>
        <translation>COM2</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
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
        <source>Far Focus</source>
        <translation>Far Focus</translation>
    </message>
    <message>
        <source>Near Focus</source>
        <translation>Near Focus</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Up-Stop</source>
        <translation>Up-Stop</translation>
    </message>
    <message>
        <source>Down-Stop</source>
        <translation>Down-Stop</translation>
    </message>
    <message>
        <source>Left-Stop</source>
        <translation>Left-Stop</translation>
    </message>
    <message>
        <source>Right-Stop</source>
        <translation>Right-Stop</translation>
    </message>
    <message>
        <source>Far-Stop</source>
        <translation>Far-Stop</translation>
    </message>
    <message>
        <source>Near-Stop</source>
        <translation>Near-Stop</translation>
    </message>
    <message>
        <source>+ Stop</source>
        <translation>+ Stop</translation>
    </message>
    <message>
        <source>- Stop</source>
        <translation>- Stop</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Pan-view</source>
        <translation>Pan-view</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>stop</translation>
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
    <name>CDlgKBDvd</name>
    <message>
        <source>Keyboard Settings</source>
        <translation>Keyboard Settings</translation>
    </message>
    <message>
        <source>COM1</source>
        <translation>COM1</translation>
    </message>
    <message>
        <source>COM2</source>
        <translation>COM2</translation>
    </message>
    <message>
        <source>COM Port Selection</source>
        <translation>COM Port Selection</translation>
    </message>
    <message>
        <source>Power Supply</source>
        <translation>Power Supply</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Next Song</source>
        <translation>Next Song</translation>
    </message>
    <message>
        <source>Former Song</source>
        <translation>Former Song</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
</context>
<context>
    <name>CDlgKBProjection</name>
    <message>
        <source>Keyboard Settings</source>
        <translation>Keyboard Settings</translation>
    </message>
    <message>
        <source>COM1</source>
        <translation>COM1</translation>
    </message>
    <message>
        <source>COM2</source>
        <translation>COM2</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>AV</source>
        <translation>AV</translation>
    </message>
    <message>
        <source>VGA</source>
        <translation>VGA</translation>
    </message>
    <message>
        <source>DVI</source>
        <translation>DVI</translation>
    </message>
    <message>
        <source>HDMI</source>
        <translation>HDMI</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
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
    <name>CDlgLanguage</name>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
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
    <name>CDlgLinkMember</name>
    <message>
        <source>Binding Seat Person</source>
        <translation>Binding Seat Person</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CDlgLoadScene</name>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>It will recover the old scene,isn&apos;t still import it？</source>
        <translation>It will recover the old scene,isn&apos;t still import it？</translation>
    </message>
    <message>
        <source>Import Scene</source>
        <translation>Import Scene</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scene</translation>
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
    <name>CDlgNetSetting</name>
    <message>
        <source>Conference Network Settings</source>
        <translation>Conference Network Settings</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Connect Hot Back CCU</source>
        <translation>Connect Hot Back CCU</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP Address:</translation>
    </message>
    <message>
        <source>Conference Settings</source>
        <translation>Conference Settings</translation>
    </message>
    <message>
        <source>Dual-CCU Hot Back</source>
        <translation>Dual-CCU Hot Back</translation>
    </message>
    <message>
        <source>CAlter MAC Address</source>
        <translation>CAlter MAC Address</translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation>MAC Address:</translation>
    </message>
</context>
<context>
    <name>CDlgNewPrj</name>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Blank</translation>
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
    <name>CDlgPieSetting</name>
    <message>
        <source>Pie Chart Settings</source>
        <translation>Pie Chart Settings</translation>
    </message>
</context>
<context>
    <name>CDlgRecordStatistics</name>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Output PDF</source>
        <translation>Output PDF</translation>
    </message>
    <message>
        <source>Print Scan</source>
        <translation>Print Scan</translation>
    </message>
    <message>
        <source>Output Excel</source>
        <translation>Output Excel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Prompt Dialog</source>
        <translation>Prompt Dialog</translation>
    </message>
    <message>
        <source>This run is still in progress. Its record can be deleted once the run has stopped.</source>
        <translation>This run is still in progress. Its record can be deleted once the run has stopped.</translation>
    </message>
    <message>
        <source>The report was saved as %1, but its text could not be made searchable: %2</source>
        <translation>The report was saved as %1, but its text could not be made searchable: %2</translation>
    </message>
    <message>
        <source>Preparing the report...</source>
        <translation>Preparing the report...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>No record has been selected</source>
        <translation>No record has been selected</translation>
    </message>
    <message>
        <source>Excel File(*.xlsx)</source>
        <translation>Excel File(*.xlsx)</translation>
    </message>
    <message>
        <source>The report could not be written to %1.</source>
        <translation>The report could not be written to %1.</translation>
    </message>
    <message>
        <source>Report written to %1.</source>
        <translation>Report written to %1.</translation>
    </message>
    <message>
        <source>Workbook written to %1.</source>
        <translation>Workbook written to %1.</translation>
    </message>
    <message>
        <source>(no title)</source>
        <translation>(no title)</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <translation>Title: %1</translation>
    </message>
    <message>
        <source>Delete this record?
%1
This cannot be undone.</source>
        <translation>Delete this record?
%1
This cannot be undone.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Record deleted: %1. It leaves the project file when the project is next saved.</source>
        <translation>Record deleted: %1. It leaves the project file when the project is next saved.</translation>
    </message>
    <message>
        <source>changed after the run</source>
        <translation>changed after the run</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrupted</translation>
    </message>
    <message>
        <source>figures failed their check</source>
        <translation>figures failed their check</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Changed after the run: this record does not match the digest made when the run ended.</source>
        <translation>Changed after the run: this record does not match the digest made when the run ended.</translation>
    </message>
    <message>
        <source>Interrupted: the program ended during this run; the figures are those received until then.</source>
        <translation>Interrupted: the program ended during this run; the figures are those received until then.</translation>
    </message>
    <message>
        <source>Figures failed their check: the recovered counts did not agree with the run&apos;s units.</source>
        <translation>Figures failed their check: the recovered counts did not agree with the run&apos;s units.</translation>
    </message>
    <message>
        <source>Record digest: %1</source>
        <translation>Record digest: %1</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2. The file already there was kept as it was.</source>
        <translation>The report could not be written to %1: %2. The file already there was kept as it was.</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation>The report could not be written to %1: %2</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF File (*.pdf)</translation>
    </message>
</context>
<context>
    <name>CDlgRename</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Appear duplicate name or illegal character,please check again!</source>
        <translation>Appear duplicate name or illegal character,please check again!</translation>
    </message>
    <message>
        <source>The page keeps its name &quot;%1&quot;: a page&apos;s name cannot be empty.</source>
        <translation>The page keeps its name &quot;%1&quot;: a page&apos;s name cannot be empty.</translation>
    </message>
</context>
<context>
    <name>CDlgSeatSort</name>
    <message>
        <source>Edit Seat ID</source>
        <translation>Edit Seat ID</translation>
    </message>
    <message>
        <source>Start Value:</source>
        <translation>Start Value:</translation>
    </message>
    <message>
        <source>From Up to Down</source>
        <translation>From Up to Down</translation>
    </message>
    <message>
        <source>From Left to Right</source>
        <translation>From Left to Right</translation>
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
    <name>CDlgSendMsg</name>
    <message>
        <source>Send Message</source>
        <translation>Send Message</translation>
    </message>
    <message>
        <source>Send Broadcast Message</source>
        <translation>Send Broadcast Message</translation>
    </message>
    <message>
        <source>Message Context:</source>
        <translation>Message Context:</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Message Context cann&apos;t empty.</source>
        <translation>Message Context cann&apos;t empty.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>The message was not sent: the host is not connected.</source>
        <translation>The message was not sent: the host is not connected.</translation>
    </message>
    <message>
        <source>Message sent to all units.</source>
        <translation>Message sent to all units.</translation>
    </message>
    <message>
        <source>The message was not sent: no seat is selected.</source>
        <translation>The message was not sent: no seat is selected.</translation>
    </message>
    <message numerus="yes">
        <source>Message sent to unit(s) %1.</source>
        <translation>
            <numerusform>Message sent to unit %1.</numerusform>
            <numerusform>Message sent to units %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CDlgSetSeatFunciton</name>
    <message>
        <source>Edit Personal Authority</source>
        <translation>Edit Personal Authority</translation>
    </message>
    <message>
        <source>Forbidden  Unit</source>
        <translation>Forbidden  Unit</translation>
    </message>
    <message>
        <source>Forbidden Speak</source>
        <translation>Forbidden Speak</translation>
    </message>
    <message>
        <source>Forbidden Sign-in</source>
        <translation>Forbidden Sign-in</translation>
    </message>
    <message>
        <source>Forbidden Voting</source>
        <translation>Forbidden Voting</translation>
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
    <name>CDlgSetSeatId</name>
    <message>
        <source>Edit Seat ID</source>
        <translation>Edit Seat ID</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Seat ID:</source>
        <translation>Seat ID:</translation>
    </message>
</context>
<context>
    <name>CDlgSetText</name>
    <message>
        <source>Set Text</source>
        <translation>Set Text</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Align Left</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Align Right</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Align Center</translation>
    </message>
    <message>
        <source>Align Justify</source>
        <translation>Align Justify</translation>
    </message>
    <message>
        <source>black</source>
        <translation>black</translation>
    </message>
    <message>
        <source>white</source>
        <translation>white</translation>
    </message>
    <message>
        <source>red</source>
        <translation>red</translation>
    </message>
    <message>
        <source>green</source>
        <translation>green</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>gray</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Customize</translation>
    </message>
    <message>
        <source>QToolButton{image:url(&apos;:/images/skin/textbold.png&apos;);}</source>
        <translation>QToolButton{image:url(&apos;:/images/skin/textbold.png&apos;);}</translation>
    </message>
    <message>
        <source>QToolButton{image:url(&apos;:/images/skin/textitalic.png&apos;)}</source>
        <translation>QToolButton{image:url(&apos;:/images/skin/textitalic.png&apos;)}</translation>
    </message>
    <message>
        <source>QToolButton{image:url(&apos;:/images/skin/textunder.png&apos;)}</source>
        <translation>QToolButton{image:url(&apos;:/images/skin/textunder.png&apos;)}</translation>
    </message>
    <message>
        <source>QToolButton{image:url(&apos;:/images/skin/textleft.png&apos;)}</source>
        <translation>QToolButton{image:url(&apos;:/images/skin/textleft.png&apos;)}</translation>
    </message>
    <message>
        <source>QToolButton{image:url(&apos;:/images/skin/textright.png&apos;)}</source>
        <translation>QToolButton{image:url(&apos;:/images/skin/textright.png&apos;)}</translation>
    </message>
    <message>
        <source>QToolButton{image:url(&apos;:/images/skin/textcenter.png&apos;)}</source>
        <translation>QToolButton{image:url(&apos;:/images/skin/textcenter.png&apos;)}</translation>
    </message>
    <message>
        <source>QToolButton{image:url(&apos;:/images/skin/textjustify.png&apos;)}</source>
        <translation>QToolButton{image:url(&apos;:/images/skin/textjustify.png&apos;)}</translation>
    </message>
</context>
<context>
    <name>CDlgSignSetting</name>
    <message>
        <source>Sign-in Settings</source>
        <translation>Sign-in Settings</translation>
    </message>
    <message>
        <source> Person Amount Selection</source>
        <translation> Person Amount Selection</translation>
    </message>
    <message>
        <source>Total Attendance</source>
        <translation>Total Attendance</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Customize</translation>
    </message>
    <message>
        <source>Customize Persons</source>
        <translation>Customize Persons</translation>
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
    <name>CDlgSignStatistics</name>
    <message>
        <source>Sign-in Statistics</source>
        <translation>Sign-in Statistics</translation>
    </message>
    <message>
        <source>Sign-in Time:</source>
        <translation>Sign-in Time:</translation>
    </message>
    <message>
        <source>Signed-in Attendance:</source>
        <translation>Signed-in Attendance:</translation>
    </message>
    <message>
        <source>Absent Attendance:</source>
        <translation>Absent Attendance:</translation>
    </message>
    <message>
        <source>Arrival Person: </source>
        <translation>Arrival Person: </translation>
    </message>
    <message>
        <source>Non-arrival Person: </source>
        <translation>Non-arrival Person: </translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Arrival</translation>
    </message>
    <message>
        <source>Non-arrival</source>
        <translation>Non-arrival</translation>
    </message>
    <message>
        <source> per</source>
        <translation> per</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Due: </source>
        <translation>Due: </translation>
    </message>
    <message>
        <source>Arrival: </source>
        <translation>Arrival: </translation>
    </message>
    <message>
        <source>Non arrival: </source>
        <translation>Non arrival: </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Counted at seats without a member (not listed by name): %1 per</source>
        <translation>Counted at seats without a member (not listed by name): %1 per</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3 of %4 signed in</source>
        <translation>%1 &quot;%2&quot;: %3 of %4 signed in</translation>
    </message>
    <message>
        <source>Sign-in Info</source>
        <translation>Sign-in Info</translation>
    </message>
</context>
<context>
    <name>CDlgStaticTextChange</name>
    <message>
        <source>Text Settings</source>
        <translation>Text Settings</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CDlgVoteSetting</name>
    <message>
        <source>Voting Settings</source>
        <translation>Voting Settings</translation>
    </message>
    <message>
        <source>Vote Type</source>
        <translation>Vote Type</translation>
    </message>
    <message>
        <source>All Senator</source>
        <translation>All Senator</translation>
    </message>
    <message>
        <source>Sign-in Person Amount Select</source>
        <translation>Sign-in Person Amount Select</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Customize</translation>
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
    <name>CDlgVoteStatistics</name>
    <message>
        <source>Voting Statistics</source>
        <translation>Voting Statistics</translation>
    </message>
    <message>
        <source>Voting Time:</source>
        <translation>Voting Time:</translation>
    </message>
    <message>
        <source>Voting Model:</source>
        <translation>Voting Model:</translation>
    </message>
    <message>
        <source>Record Type:</source>
        <translation>Record Type:</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Record Type: Anonymous</source>
        <translation>Record Type: Anonymous</translation>
    </message>
    <message>
        <source>Record Type: Record Name</source>
        <translation>Record Type: Record Name</translation>
    </message>
    <message>
        <source>Voting Model: Vote</source>
        <translation>Voting Model: Vote</translation>
    </message>
    <message>
        <source>Voting Model: Election</source>
        <translation>Voting Model: Election</translation>
    </message>
    <message>
        <source>Voting Model: Evaluation</source>
        <translation>Voting Model: Evaluation</translation>
    </message>
    <message>
        <source>Voting Model: Others</source>
        <translation>Voting Model: Others</translation>
    </message>
    <message>
        <source>Not Vote</source>
        <translation>Not Vote</translation>
    </message>
    <message>
        <source>Due vote: </source>
        <translation>Due vote: </translation>
    </message>
    <message>
        <source>voted: </source>
        <translation>voted: </translation>
    </message>
    <message>
        <source>Non-voted: </source>
        <translation>Non-voted: </translation>
    </message>
    <message>
        <source>Voting Info</source>
        <translation>Voting Info</translation>
    </message>
    <message>
        <source>Due elect: </source>
        <translation>Due elect: </translation>
    </message>
    <message>
        <source>Elect: </source>
        <translation>Elect: </translation>
    </message>
    <message>
        <source>Non-elect: </source>
        <translation>Non-elect: </translation>
    </message>
    <message>
        <source>Election Info</source>
        <translation>Election Info</translation>
    </message>
    <message>
        <source>Due rate: </source>
        <translation>Due rate: </translation>
    </message>
    <message>
        <source>rated: </source>
        <translation>rated: </translation>
    </message>
    <message>
        <source>Non-rate: </source>
        <translation>Non-rate: </translation>
    </message>
    <message>
        <source>Evaluation Info</source>
        <translation>Evaluation Info</translation>
    </message>
    <message>
        <source> per</source>
        <translation> per</translation>
    </message>
    <message>
        <source> tickets</source>
        <translation> tickets</translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Not Voted</source>
        <translation>Not Voted</translation>
    </message>
    <message>
        <source>Counted at seats without a member (not listed by name): %1 per</source>
        <translation>Counted at seats without a member (not listed by name): %1 per</translation>
    </message>
    <message>
        <source>key %1</source>
        <translation>key %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: %3 of %4 voted (%5)</source>
        <translation>%1 &quot;%2&quot;: %3 of %4 voted (%5)</translation>
    </message>
</context>
<context>
    <name>CEtextHost</name>
    <message>
        <source>Alter MAC address</source>
        <translation>Alter MAC address</translation>
    </message>
    <message>
        <source>Open Device</source>
        <translation>Open Device</translation>
    </message>
    <message>
        <source>Close Device</source>
        <translation>Close Device</translation>
    </message>
    <message>
        <source>name plate %1 accepted</source>
        <translation>name plate %1 accepted</translation>
    </message>
    <message>
        <source>name plate %1 refused</source>
        <translation>name plate %1 refused</translation>
    </message>
    <message>
        <source>name plate %1 did not answer</source>
        <translation>name plate %1 did not answer</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Upload to name plate %1: %2 of %3 cabinets accepted, %4 refused, %5 without answer.</source>
        <translation>Upload to name plate %1: %2 of %3 cabinets accepted, %4 refused, %5 without answer.</translation>
    </message>
    <message>
        <source>cabinet %1 of %2</source>
        <translation>cabinet %1 of %2</translation>
    </message>
    <message>
        <source>Upload to name plate %1: %2.</source>
        <translation>Upload to name plate %1: %2.</translation>
    </message>
    <message>
        <source>cabinet %1 refused</source>
        <translation>cabinet %1 refused</translation>
    </message>
    <message>
        <source>cabinet %1 without answer</source>
        <translation>cabinet %1 without answer</translation>
    </message>
    <message>
        <source>Upload to name plate %1: %2; %3.</source>
        <translation>Upload to name plate %1: %2; %3.</translation>
    </message>
</context>
<context>
    <name>CExcelEngine</name>
    <message>
        <source>Error Message</source>
        <translation>Error Message</translation>
    </message>
    <message>
        <source>Can not open the workbook %1: %2</source>
        <translation>Can not open the workbook %1: %2</translation>
    </message>
    <message>
        <source>The workbook %1 has no worksheet %2.</source>
        <translation>The workbook %1 has no worksheet %2.</translation>
    </message>
    <message>
        <source>processing...</source>
        <translation>processing...</translation>
    </message>
    <message>
        <source>Can not save the workbook %1: %2</source>
        <translation>Can not save the workbook %1: %2</translation>
    </message>
</context>
<context>
    <name>CFindData</name>
    <message>
        <source>与会总人数</source>
        <translation>与会总人数</translation>
    </message>
    <message>
        <source>应到人数</source>
        <translation>应到人数</translation>
    </message>
    <message>
        <source>已到人数</source>
        <translation>已到人数</translation>
    </message>
    <message>
        <source>未到人数</source>
        <translation>未到人数</translation>
    </message>
    <message>
        <source>应表决人数</source>
        <translation>应表决人数</translation>
    </message>
    <message>
        <source>已表决人数</source>
        <translation>已表决人数</translation>
    </message>
    <message>
        <source>未表决人数</source>
        <translation>未表决人数</translation>
    </message>
    <message>
        <source>赞成人数</source>
        <translation>赞成人数</translation>
    </message>
    <message>
        <source>弃权人数</source>
        <translation>弃权人数</translation>
    </message>
    <message>
        <source>反对人数</source>
        <translation>反对人数</translation>
    </message>
    <message>
        <source>候选人1</source>
        <translation>候选人1</translation>
    </message>
    <message>
        <source>候选人2</source>
        <translation>候选人2</translation>
    </message>
    <message>
        <source>候选人3</source>
        <translation>候选人3</translation>
    </message>
    <message>
        <source>候选人4</source>
        <translation>候选人4</translation>
    </message>
    <message>
        <source>候选人5</source>
        <translation>候选人5</translation>
    </message>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>++</source>
        <translation>++</translation>
    </message>
    <message>
        <source>Total Attendance</source>
        <translation>Total Attendance</translation>
    </message>
    <message>
        <source>Due Attendance</source>
        <translation>Due Attendance</translation>
    </message>
    <message>
        <source>Signed-in Attendance</source>
        <translation>Signed-in Attendance</translation>
    </message>
    <message>
        <source>Absent Attendance</source>
        <translation>Absent Attendance</translation>
    </message>
    <message>
        <source>Due Voting Attendance</source>
        <translation>Due Voting Attendance</translation>
    </message>
    <message>
        <source>Voted Attendance</source>
        <translation>Voted Attendance</translation>
    </message>
    <message>
        <source>Not Voted Attendance</source>
        <translation>Not Voted Attendance</translation>
    </message>
    <message>
        <source>Affirmative Vote</source>
        <translation>Affirmative Vote</translation>
    </message>
    <message>
        <source>Abstention Vote</source>
        <translation>Abstention Vote</translation>
    </message>
    <message>
        <source>Veto</source>
        <translation>Veto</translation>
    </message>
    <message>
        <source>candidate 1</source>
        <translation>candidate 1</translation>
    </message>
    <message>
        <source>candidate 2</source>
        <translation>candidate 2</translation>
    </message>
    <message>
        <source>candidate 3</source>
        <translation>candidate 3</translation>
    </message>
    <message>
        <source>candidate 4</source>
        <translation>candidate 4</translation>
    </message>
    <message>
        <source>candidate 5</source>
        <translation>candidate 5</translation>
    </message>
</context>
<context>
    <name>CHost</name>
    <message>
        <source>Kel Conference System </source>
        <translation>Kel Conference System </translation>
    </message>
    <message>
        <source>  (Connected)</source>
        <translation>  (Connected)</translation>
    </message>
    <message>
        <source>宋体</source>
        <translation>宋体</translation>
    </message>
    <message>
        <source>On the backup host %1. The host %2 answers again: &quot;Connect&quot; in the network settings returns to it.</source>
        <translation>On the backup host %1. The host %2 answers again: &quot;Connect&quot; in the network settings returns to it.</translation>
    </message>
    <message>
        <source>On the backup host %1. The host %2 does not answer; it is tried in the background.</source>
        <translation>On the backup host %1. The host %2 does not answer; it is tried in the background.</translation>
    </message>
    <message>
        <source>  (Connected to the backup host %1)</source>
        <translation>  (Connected to the backup host %1)</translation>
    </message>
    <message>
        <source>Connecting to the backup host %1...</source>
        <translation>Connecting to the backup host %1...</translation>
    </message>
    <message>
        <source>  (Connecting...)</source>
        <translation>  (Connecting...)</translation>
    </message>
    <message>
        <source>  (Disconnected, reconnecting...)</source>
        <translation>  (Disconnected, reconnecting...)</translation>
    </message>
</context>
<context>
    <name>CMem_OneProject</name>
    <message>
        <source>processing...</source>
        <translation>processing...</translation>
    </message>
    <message>
        <source>Writing the members</source>
        <translation>Writing the members</translation>
    </message>
    <message>
        <source>Writing the unit permissions</source>
        <translation>Writing the unit permissions</translation>
    </message>
    <message>
        <source>Writing the unit texts</source>
        <translation>Writing the unit texts</translation>
    </message>
    <message>
        <source>Writing the sign-in results</source>
        <translation>Writing the sign-in results</translation>
    </message>
    <message>
        <source>Writing the vote results</source>
        <translation>Writing the vote results</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Template</translation>
    </message>
</context>
<context>
    <name>CMemberAction</name>
    <message>
        <source>Not undone: &quot;%1&quot; on the page &quot;%2&quot; changed the members after this step; undo it there first.</source>
        <translation>Not undone: &quot;%1&quot; on the page &quot;%2&quot; changed the members after this step; undo it there first.</translation>
    </message>
    <message>
        <source>Not redone: &quot;%1&quot; on the page &quot;%2&quot; changed the members after this step was undone; undo it there first.</source>
        <translation>Not redone: &quot;%1&quot; on the page &quot;%2&quot; changed the members after this step was undone; undo it there first.</translation>
    </message>
    <message>
        <source>Not redone: &quot;%1&quot; on the page &quot;%2&quot; changed the members before this step; redo it there first.</source>
        <translation>Not redone: &quot;%1&quot; on the page &quot;%2&quot; changed the members before this step; redo it there first.</translation>
    </message>
</context>
<context>
    <name>CMemberMgr</name>
    <message>
        <source>Import Personal Picture</source>
        <translation>Import Personal Picture</translation>
    </message>
    <message>
        <source>
Image formats and file extension does not match the format can not be imported!</source>
        <translation>
Image formats and file extension does not match the format can not be imported!</translation>
    </message>
    <message>
        <source>All Supported Files (*.bmp *.jpg *.png *.gif);;</source>
        <translation>All Supported Files (*.bmp *.jpg *.png *.gif);;</translation>
    </message>
    <message>
        <source>BMP Files (*.bmp);;PNG Files (*.png);;JPG Files (*.jpg);;GIF Files (*.gif)</source>
        <translation>BMP Files (*.bmp);;PNG Files (*.png);;JPG Files (*.jpg);;GIF Files (*.gif)</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) match no member by name:</source>
        <translation>
            <numerusform>%n picture matches no member by name:</numerusform>
            <numerusform>%n pictures match no member by name:</numerusform>
        </translation>
    </message>
    <message>
        <source>Add them as new members named after their files?</source>
        <translation>Add them as new members named after their files?</translation>
    </message>
    <message>
        <source>Add as New Members</source>
        <translation>Add as New Members</translation>
    </message>
    <message>
        <source>Leave Them Out</source>
        <translation>Leave Them Out</translation>
    </message>
    <message numerus="yes">
        <source>Pictures given to %n member(s) and copied into the photo folder.</source>
        <translation>
            <numerusform>Pictures given to %n member and copied into the photo folder.</numerusform>
            <numerusform>Pictures given to %n members and copied into the photo folder.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new member(s) made from pictures that match no member.</source>
        <translation>
            <numerusform>%n new member made from a picture that matches no member.</numerusform>
            <numerusform>%n new members made from pictures that match no member.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) match no member and were left out.</source>
        <translation>
            <numerusform>%n picture matches no member and was left out.</numerusform>
            <numerusform>%n pictures match no member and were left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) were left out: their name fits more than one member.</source>
        <translation>
            <numerusform>%n picture was left out: its name fits more than one member.</numerusform>
            <numerusform>%n pictures were left out: their name fits more than one member.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) were left out: an earlier picture went to the same member.</source>
        <translation>
            <numerusform>%n picture was left out: an earlier picture went to the same member.</numerusform>
            <numerusform>%n pictures were left out: an earlier picture went to the same member.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no picture.</source>
        <translation>
            <numerusform>%n file is no picture.</numerusform>
            <numerusform>%n files are no pictures.</numerusform>
        </translation>
    </message>
    <message>
        <source>No picture was imported.</source>
        <translation>No picture was imported.</translation>
    </message>
    <message>
        <source>Import Personal Picture cancelled: the member list and the photo folder are as they were.</source>
        <translation>Import Personal Picture cancelled: the member list and the photo folder are as they were.</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) could not be written into the photo folder: %1.</source>
        <translation>
            <numerusform>%n picture could not be written into the photo folder: %1.</numerusform>
            <numerusform>%n pictures could not be written into the photo folder: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more picture(s)</source>
        <translation>
            <numerusform>and %n more picture</numerusform>
            <numerusform>and %n more pictures</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CPosDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CPropertyList_General</name>
    <message>
        <source>temp</source>
        <translation>temp</translation>
    </message>
    <message>
        <source>Conference title</source>
        <translation>Conference title</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>DynamicType</source>
        <translation>DynamicType</translation>
    </message>
    <message>
        <source>FillColor</source>
        <translation>FillColor</translation>
    </message>
    <message>
        <source>TextColor</source>
        <translation>TextColor</translation>
    </message>
    <message>
        <source>Scene FillColor</source>
        <translation>Scene FillColor</translation>
    </message>
    <message>
        <source>Button Font</source>
        <translation>Button Font</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Button Text</translation>
    </message>
    <message>
        <source>Border And Color</source>
        <translation>Border And Color</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Static Text</source>
        <translation>Static Text</translation>
    </message>
    <message>
        <source>Set Text</source>
        <translation>Set Text</translation>
    </message>
    <message>
        <source>Command List</source>
        <translation>Command List</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Meeting IP</source>
        <translation>Meeting IP</translation>
    </message>
    <message>
        <source>LED Text</source>
        <translation>LED Text</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Arrange ID</source>
        <translation>Arrange ID</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Member</translation>
    </message>
    <message>
        <source>Download To Panel</source>
        <translation>Download To Panel</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>Member Information</source>
        <translation>Member Information</translation>
    </message>
    <message>
        <source>Scene Picture</source>
        <translation>Scene Picture</translation>
    </message>
    <message>
        <source>Display ID</source>
        <translation>Display ID</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>CSignOpt</name>
    <message>
        <source>the custom number</source>
        <translation>the custom number</translation>
    </message>
    <message>
        <source>every member</source>
        <translation>every member</translation>
    </message>
    <message>
        <source>Seat %1 signed in but is not counted: the sign-in expects %2 (%3) and has counted %4. Arrivals beyond that are not counted in this run.</source>
        <translation>Seat %1 signed in but is not counted: the sign-in expects %2 (%3) and has counted %4. Arrivals beyond that are not counted in this run.</translation>
    </message>
    <message numerus="yes">
        <source>The sign-in started at %1 was not counted: the host reported %n seat(s) signed in, but the sign-in expected %2 (%3) and counted none of them. No result is stored for it; start the sign-in again with counting settings that expect the hall.</source>
        <translation>
            <numerusform>The sign-in started at %1 was not counted: the host reported %n seat signed in, but the sign-in expected %2 (%3) and did not count it. No result is stored for it; start the sign-in again with counting settings that expect the hall.</numerusform>
            <numerusform>The sign-in started at %1 was not counted: the host reported %n seats signed in, but the sign-in expected %2 (%3) and counted none of them. No result is stored for it; start the sign-in again with counting settings that expect the hall.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CThread_SendMemberInfo</name>
    <message>
        <source>Set Name Display...</source>
        <translation>Set Name Display...</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>The names were not sent: the host is not connected.</source>
        <translation>The names were not sent: the host is not connected.</translation>
    </message>
    <message numerus="yes">
        <source>Names sent to %n unit(s); stopped before the last member.</source>
        <translation>
            <numerusform>Names sent to %n unit; stopped before the last member.</numerusform>
            <numerusform>Names sent to %n units; stopped before the last member.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Names sent to %n unit(s).</source>
        <translation>
            <numerusform>Names sent to %n unit.</numerusform>
            <numerusform>Names sent to %n units.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CToolBtnWndAligning</name>
    <message>
        <source>垂直顶对齐</source>
        <translation>垂直顶对齐</translation>
    </message>
    <message>
        <source>VTop Alignment</source>
        <translation>VTop Alignment</translation>
    </message>
    <message>
        <source>垂直居中对齐</source>
        <translation>垂直居中对齐</translation>
    </message>
    <message>
        <source>VCenter Alignment</source>
        <translation>VCenter Alignment</translation>
    </message>
    <message>
        <source>垂直底对齐</source>
        <translation>垂直底对齐</translation>
    </message>
    <message>
        <source>VBottom Alignment</source>
        <translation>VBottom Alignment</translation>
    </message>
    <message>
        <source>水平左对齐</source>
        <translation>水平左对齐</translation>
    </message>
    <message>
        <source>HLeft Alignment</source>
        <translation>HLeft Alignment</translation>
    </message>
    <message>
        <source>水平居中对齐</source>
        <translation>水平居中对齐</translation>
    </message>
    <message>
        <source>HCenter Alignment</source>
        <translation>HCenter Alignment</translation>
    </message>
    <message>
        <source>水平右对齐</source>
        <translation>水平右对齐</translation>
    </message>
    <message>
        <source>HRight Alignment</source>
        <translation>HRight Alignment</translation>
    </message>
</context>
<context>
    <name>CToolBtnWndArc</name>
    <message>
        <source>上弧度45度</source>
        <translation>上弧度45度</translation>
    </message>
    <message>
        <source>Top Radian 45&apos;</source>
        <translation>Top Radian 45&apos;</translation>
    </message>
    <message>
        <source>上弧度90度</source>
        <translation>上弧度90度</translation>
    </message>
    <message>
        <source>Top Radian 90&apos;</source>
        <translation>Top Radian 90&apos;</translation>
    </message>
    <message>
        <source>上弧度135度</source>
        <translation>上弧度135度</translation>
    </message>
    <message>
        <source>Top Radian 135&apos;</source>
        <translation>Top Radian 135&apos;</translation>
    </message>
    <message>
        <source>上弧度180度</source>
        <translation>上弧度180度</translation>
    </message>
    <message>
        <source>Top Radian 180&apos;</source>
        <translation>Top Radian 180&apos;</translation>
    </message>
    <message>
        <source>左弧度45度</source>
        <translation>左弧度45度</translation>
    </message>
    <message>
        <source>Left Radian 45&apos;</source>
        <translation>Left Radian 45&apos;</translation>
    </message>
    <message>
        <source>左弧度90度</source>
        <translation>左弧度90度</translation>
    </message>
    <message>
        <source>Left Radian 90&apos;</source>
        <translation>Left Radian 90&apos;</translation>
    </message>
    <message>
        <source>左弧度135度</source>
        <translation>左弧度135度</translation>
    </message>
    <message>
        <source>Left Radian 135&apos;</source>
        <translation>Left Radian 135&apos;</translation>
    </message>
    <message>
        <source>左弧度180度</source>
        <translation>左弧度180度</translation>
    </message>
    <message>
        <source>Left Radian 180&apos;</source>
        <translation>Left Radian 180&apos;</translation>
    </message>
    <message>
        <source>右弧度45度</source>
        <translation>右弧度45度</translation>
    </message>
    <message>
        <source>Right Radian 45&apos;</source>
        <translation>Right Radian 45&apos;</translation>
    </message>
    <message>
        <source>右弧度90度</source>
        <translation>右弧度90度</translation>
    </message>
    <message>
        <source>Right Radian 90&apos;</source>
        <translation>Right Radian 90&apos;</translation>
    </message>
    <message>
        <source>右弧度135度</source>
        <translation>右弧度135度</translation>
    </message>
    <message>
        <source>Right Radian 135&apos;</source>
        <translation>Right Radian 135&apos;</translation>
    </message>
    <message>
        <source>右弧度180度</source>
        <translation>右弧度180度</translation>
    </message>
    <message>
        <source>Right Radian 180&apos;</source>
        <translation>Right Radian 180&apos;</translation>
    </message>
    <message>
        <source>下弧度45度</source>
        <translation>下弧度45度</translation>
    </message>
    <message>
        <source>Bottom Radian 45&apos;</source>
        <translation>Bottom Radian 45&apos;</translation>
    </message>
    <message>
        <source>下弧度90度</source>
        <translation>下弧度90度</translation>
    </message>
    <message>
        <source>Bottom Radian 90&apos;</source>
        <translation>Bottom Radian 90&apos;</translation>
    </message>
    <message>
        <source>下弧度135度</source>
        <translation>下弧度135度</translation>
    </message>
    <message>
        <source>Bottom Radian 135&apos;</source>
        <translation>Bottom Radian 135&apos;</translation>
    </message>
    <message>
        <source>下弧度180度</source>
        <translation>下弧度180度</translation>
    </message>
    <message>
        <source>Bottom Radian 180&apos;</source>
        <translation>Bottom Radian 180&apos;</translation>
    </message>
</context>
<context>
    <name>CToolBtnWndKB</name>
    <message>
        <source>投影机控制工具</source>
        <translation>投影机控制工具</translation>
    </message>
    <message>
        <source>Projector Control Tools</source>
        <translation>Projector Control Tools</translation>
    </message>
    <message>
        <source>摄像机控制工具</source>
        <translation>摄像机控制工具</translation>
    </message>
    <message>
        <source>Camera recorder Control Tools</source>
        <translation>Camera recorder Control Tools</translation>
    </message>
    <message>
        <source>DVD控制工具</source>
        <translation>DVD控制工具</translation>
    </message>
    <message>
        <source>DVD Control Tools</source>
        <translation>DVD Control Tools</translation>
    </message>
</context>
<context>
    <name>CToolBtnWndSeat</name>
    <message>
        <source>Microphone Control Tool</source>
        <translation>Microphone Control Tool</translation>
    </message>
    <message>
        <source>Electronical Meeting Tool</source>
        <translation>Electronical Meeting Tool</translation>
    </message>
</context>
<context>
    <name>CToolBtnWndSpacing</name>
    <message>
        <source>垂直间距增加</source>
        <translation>垂直间距增加</translation>
    </message>
    <message>
        <source>VSpacing Increase</source>
        <translation>VSpacing Increase</translation>
    </message>
    <message>
        <source>垂直间距减少</source>
        <translation>垂直间距减少</translation>
    </message>
    <message>
        <source>VSpacing Decrease</source>
        <translation>VSpacing Decrease</translation>
    </message>
    <message>
        <source>垂直间距相等</source>
        <translation>垂直间距相等</translation>
    </message>
    <message>
        <source>VSpacing Equal</source>
        <translation>VSpacing Equal</translation>
    </message>
    <message>
        <source>水平间距增加</source>
        <translation>水平间距增加</translation>
    </message>
    <message>
        <source>HSpacing Increase</source>
        <translation>HSpacing Increase</translation>
    </message>
    <message>
        <source>水平间距减少</source>
        <translation>水平间距减少</translation>
    </message>
    <message>
        <source>HSpacing Decrease</source>
        <translation>HSpacing Decrease</translation>
    </message>
    <message>
        <source>水平间距相等</source>
        <translation>水平间距相等</translation>
    </message>
    <message>
        <source>HSpacing Equal</source>
        <translation>HSpacing Equal</translation>
    </message>
    <message>
        <source>垂直分布间距</source>
        <translation>垂直分布间距</translation>
    </message>
    <message>
        <source>VSpacing Alignment</source>
        <translation>VSpacing Alignment</translation>
    </message>
    <message>
        <source>水平分布间距</source>
        <translation>水平分布间距</translation>
    </message>
    <message>
        <source>HSpacing Alignment</source>
        <translation>HSpacing Alignment</translation>
    </message>
</context>
<context>
    <name>CToolCusor</name>
    <message>
        <source>Assign ID</source>
        <translation>Assign ID</translation>
    </message>
    <message>
        <source>First seat ID to assign:</source>
        <translation>First seat ID to assign:</translation>
    </message>
    <message>
        <source>Seat ID %1 already belongs to another seat. Take it for this seat? The other seat is left without an ID.</source>
        <translation>Seat ID %1 already belongs to another seat. Take it for this seat? The other seat is left without an ID.</translation>
    </message>
    <message>
        <source>Take ID</source>
        <translation>Take ID</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CToolCustomBtnWnd</name>
    <message>
        <source>圆形图案工具</source>
        <translation>圆形图案工具</translation>
    </message>
    <message>
        <source>Circle Tool</source>
        <translation>Circle Tool</translation>
    </message>
    <message>
        <source>矩形图案工具</source>
        <translation>矩形图案工具</translation>
    </message>
    <message>
        <source>Rectangle Tool</source>
        <translation>Rectangle Tool</translation>
    </message>
    <message>
        <source>柱状图案工具</source>
        <translation>柱状图案工具</translation>
    </message>
    <message>
        <source>Column Graph Tool</source>
        <translation>Column Graph Tool</translation>
    </message>
    <message>
        <source>饼型图案工具</source>
        <translation>饼型图案工具</translation>
    </message>
    <message>
        <source>Pie Graph Tool</source>
        <translation>Pie Graph Tool</translation>
    </message>
    <message>
        <source>静态图片工具</source>
        <translation>静态图片工具</translation>
    </message>
    <message>
        <source>Static Picture Tool</source>
        <translation>Static Picture Tool</translation>
    </message>
    <message>
        <source>静态文本工具</source>
        <translation>静态文本工具</translation>
    </message>
    <message>
        <source>Static Text Tool</source>
        <translation>Static Text Tool</translation>
    </message>
    <message>
        <source>动态文本工具</source>
        <translation>动态文本工具</translation>
    </message>
    <message>
        <source>Dynamic Text Tool</source>
        <translation>Dynamic Text Tool</translation>
    </message>
    <message>
        <source>PDF方案工具</source>
        <translation>PDF方案工具</translation>
    </message>
    <message>
        <source>PDF Tool</source>
        <translation>PDF Tool</translation>
    </message>
    <message>
        <source>圆形按钮工具</source>
        <translation>圆形按钮工具</translation>
    </message>
    <message>
        <source>Round Button Tool</source>
        <translation>Round Button Tool</translation>
    </message>
    <message>
        <source>矩形按钮工具</source>
        <translation>矩形按钮工具</translation>
    </message>
    <message>
        <source>Rectangle Button Tool</source>
        <translation>Rectangle Button Tool</translation>
    </message>
    <message>
        <source>图片按钮工具</source>
        <translation>图片按钮工具</translation>
    </message>
    <message>
        <source>Picture Button Tool</source>
        <translation>Picture Button Tool</translation>
    </message>
</context>
<context>
    <name>CToolSelect</name>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>CTree_Project</name>
    <message>
        <source>Meeting</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>Scene Page</source>
        <translation>Scene Page</translation>
    </message>
    <message>
        <source>Meeting Page</source>
        <translation>Meeting Page</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>Up move</source>
        <translation>Up move</translation>
    </message>
    <message>
        <source>Down move</source>
        <translation>Down move</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Set color</source>
        <translation>Set color</translation>
    </message>
    <message>
        <source>Clean color</source>
        <translation>Clean color</translation>
    </message>
    <message>
        <source>set picture</source>
        <translation>set picture</translation>
    </message>
    <message>
        <source>Delete color</source>
        <translation>Delete color</translation>
    </message>
    <message>
        <source>Hide ID</source>
        <translation>Hide ID</translation>
    </message>
    <message>
        <source>Show ID</source>
        <translation>Show ID</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Users will not be able to restore deleted pages, please be sure to delete?
</source>
        <translation>Users will not be able to restore deleted pages, please be sure to delete?
</translation>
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
    <name>CTree_ProjectReName</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Appear duplicate name or illegal character,please check again!</source>
        <translation>Appear duplicate name or illegal character,please check again!</translation>
    </message>
</context>
<context>
    <name>CTwtPersonInfo</name>
    <message>
        <source>Seat ID</source>
        <translation>Seat ID</translation>
    </message>
    <message>
        <source>People ID</source>
        <translation>People ID</translation>
    </message>
    <message>
        <source>People Name</source>
        <translation>People Name</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Post</translation>
    </message>
    <message>
        <source>Seat Info</source>
        <translation>Seat Info</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Picture Path</source>
        <translation>Picture Path</translation>
    </message>
    <message>
        <source>Choice Path</source>
        <translation>Choice Path</translation>
    </message>
    <message>
        <source>File Choice</source>
        <translation>File Choice</translation>
    </message>
    <message>
        <source>*.png *.jpg</source>
        <translation>*.png *.jpg</translation>
    </message>
    <message>
        <source>
Image formats and file extension does not match the format can not be imported!</source>
        <translation>
Image formats and file extension does not match the format can not be imported!</translation>
    </message>
    <message>
        <source>Bind Person</source>
        <translation>Bind Person</translation>
    </message>
</context>
<context>
    <name>CVoteOpt</name>
    <message>
        <source>Agree</source>
        <translation>Agree</translation>
    </message>
    <message>
        <source>Give up</source>
        <translation>Give up</translation>
    </message>
    <message>
        <source>Disagree</source>
        <translation>Disagree</translation>
    </message>
    <message>
        <source>Don&apos;t record Name</source>
        <translation>Don&apos;t record Name</translation>
    </message>
    <message>
        <source>every member</source>
        <translation>every member</translation>
    </message>
    <message>
        <source>those signed in</source>
        <translation>those signed in</translation>
    </message>
    <message>
        <source>the custom number</source>
        <translation>the custom number</translation>
    </message>
    <message>
        <source>The key of seat %1 is not counted: the %2 expects %3 voters (%4) and has counted %5. Further first keys are not counted in this run.</source>
        <translation>The key of seat %1 is not counted: the %2 expects %3 voters (%4) and has counted %5. Further first keys are not counted in this run.</translation>
    </message>
    <message numerus="yes">
        <source>The %1 started at %2 was not counted: the host reported the keys of %n seat(s), but the %1 expected %3 voters (%4) and counted none of them. No result is stored for it; start the %1 again with counting settings that expect the hall.</source>
        <translation>
            <numerusform>The %1 started at %2 was not counted: the host reported the key of %n seat, but the %1 expected %3 voters (%4) and did not count it. No result is stored for it; start the %1 again with counting settings that expect the hall.</numerusform>
            <numerusform>The %1 started at %2 was not counted: the host reported the keys of %n seats, but the %1 expected %3 voters (%4) and counted none of them. No result is stored for it; start the %1 again with counting settings that expect the hall.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CZipFileMgr</name>
    <message>
        <source>%1 is a link; nothing is written through it.</source>
        <translation>%1 is a link; nothing is written through it.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 is a folder, not a file.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 is not a folder.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Cannot create the folder %1</translation>
    </message>
    <message>
        <source>Cannot move %1 to %2</source>
        <translation>Cannot move %1 to %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large for a project package (2 GB or more).</source>
        <translation>%1 is too large for a project package (2 GB or more).</translation>
    </message>
    <message>
        <source>The name %1 is too long for a project package.</source>
        <translation>The name %1 is too long for a project package.</translation>
    </message>
    <message>
        <source>%1 changed while it was being packed.</source>
        <translation>%1 changed while it was being packed.</translation>
    </message>
    <message>
        <source>Cannot write the package: %1</source>
        <translation>Cannot write the package: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>The package %1 ends inside a record (%2); it is damaged or incomplete.</source>
        <translation>The package %1 ends inside a record (%2); it is damaged or incomplete.</translation>
    </message>
    <message>
        <source>name length</source>
        <translation>name length</translation>
    </message>
    <message>
        <source>The package %1 holds a name of %2 bytes; it is damaged.</source>
        <translation>The package %1 holds a name of %2 bytes; it is damaged.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>size of %1</source>
        <translation>size of %1</translation>
    </message>
    <message>
        <source>The package %1 records %2 bytes for %3, more than a package can carry; it is damaged.</source>
        <translation>The package %1 records %2 bytes for %3, more than a package can carry; it is damaged.</translation>
    </message>
    <message>
        <source>data of %1</source>
        <translation>data of %1</translation>
    </message>
    <message>
        <source>Open failed</source>
        <translation>Open failed</translation>
    </message>
    <message>
        <source>The package %1 could not be opened; the project was left as it was.

%2</source>
        <translation>The package %1 could not be opened; the project was left as it was.

%2</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>A package cannot be opened from inside the folder %1 that it replaces.</source>
        <translation>A package cannot be opened from inside the folder %1 that it replaces.</translation>
    </message>
    <message>
        <source>Cannot create a working folder in %1.</source>
        <translation>Cannot create a working folder in %1.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>The previous files that could not be put back are in %1.</source>
        <translation>The previous files that could not be put back are in %1.</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>The package %1 could not be written; the previous package was kept.

%2</source>
        <translation>The package %1 could not be written; the previous package was kept.

%2</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>File is exist，is recover it？
</source>
        <translation>File is exist，is recover it？
</translation>
    </message>
    <message>
        <source>Yes(Y)</source>
        <translation>Yes(Y)</translation>
    </message>
    <message>
        <source>No(N)</source>
        <translation>No(N)</translation>
    </message>
    <message>
        <source>The package %1 could not be written.

%2</source>
        <translation>The package %1 could not be written.

%2</translation>
    </message>
    <message>
        <source>KEL Project(*.kel)</source>
        <translation>KEL Project(*.kel)</translation>
    </message>
    <message>
        <source>KEL Project(*.Ikel)</source>
        <translation>KEL Project(*.Ikel)</translation>
    </message>
    <message>
        <source>The package %1 could not be written; the file already there was kept.

%2</source>
        <translation>The package %1 could not be written; the file already there was kept.

%2</translation>
    </message>
    <message>
        <source>The file is empty: it holds no %1.</source>
        <translation>The file is empty: it holds no %1.</translation>
    </message>
    <message>
        <source>It holds no %1.</source>
        <translation>It holds no %1.</translation>
    </message>
    <message>
        <source>Its %1 is empty.</source>
        <translation>Its %1 is empty.</translation>
    </message>
    <message>
        <source>Cannot write to the disk of %1: %2</source>
        <translation>Cannot write to the disk of %1: %2</translation>
    </message>
    <message>
        <source>Cannot move %1 out of the way</source>
        <translation>Cannot move %1 out of the way</translation>
    </message>
    <message>
        <source>Cannot record the opening in %1: %2</source>
        <translation>Cannot record the opening in %1: %2</translation>
    </message>
    <message>
        <source>An opening of a package was cut short when the program ended, and its record %1 cannot be read. The record and the folders beside it in %2 were left as they are; the working folders there may be incomplete.</source>
        <translation>An opening of a package was cut short when the program ended, and its record %1 cannot be read. The record and the folders beside it in %2 were left as they are; the working folders there may be incomplete.</translation>
    </message>
    <message>
        <source>The program ended while the package %1 was being opened. The meeting in %2 is as it was before the opening.</source>
        <translation>The program ended while the package %1 was being opened. The meeting in %2 is as it was before the opening.</translation>
    </message>
    <message>
        <source>The program ended while the package %1 was being opened. The scene layout in %2 is as it was before the opening.</source>
        <translation>The program ended while the package %1 was being opened. The scene layout in %2 is as it was before the opening.</translation>
    </message>
    <message>
        <source>The program ended just after the package %1 was opened: the meeting in %2 is the one the package holds.</source>
        <translation>The program ended just after the package %1 was opened: the meeting in %2 is the one the package holds.</translation>
    </message>
    <message>
        <source>The program ended just after the package %1 was opened: the scene layout in %2 is the one the package holds.</source>
        <translation>The program ended just after the package %1 was opened: the scene layout in %2 is the one the package holds.</translation>
    </message>
    <message>
        <source>The program ended while the package %1 was being opened into %2, and the folder could not be put back whole as it was before. The earlier files that did not go back are kept in %3; the others are back in %2.</source>
        <translation>The program ended while the package %1 was being opened into %2, and the folder could not be put back whole as it was before. The earlier files that did not go back are kept in %3; the others are back in %2.</translation>
    </message>
    <message>
        <source>Open cut short</source>
        <translation>Open cut short</translation>
    </message>
    <message>
        <source>Its %1 is not a file.</source>
        <translation>Its %1 is not a file.</translation>
    </message>
    <message>
        <source>Its %1 cannot be read as a project database: %2</source>
        <translation>Its %1 cannot be read as a project database: %2</translation>
    </message>
    <message>
        <source>Its %1 is a database, but it holds none of a project&apos;s tables.</source>
        <translation>Its %1 is a database, but it holds none of a project&apos;s tables.</translation>
    </message>
    <message>
        <source>The package %1 holds two records named %2; it is damaged.</source>
        <translation>The package %1 holds two records named %2; it is damaged.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries skipped, their names would have led outside the folder.</source>
        <translation>
            <numerusform>%n entry skipped, its name would have led outside the folder.</numerusform>
            <numerusform>%n entries skipped, their names would have led outside the folder.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries skipped, their names are those the program keeps for its own records in a working folder.</source>
        <translation>
            <numerusform>%n entry skipped, its name is one the program keeps for its own records in a working folder.</numerusform>
            <numerusform>%n entries skipped, their names are those the program keeps for its own records in a working folder.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries skipped, their names are too long or too deep for the disk.</source>
        <translation>
            <numerusform>%n entry skipped, its name is too long or too deep for the disk.</numerusform>
            <numerusform>%n entries skipped, their names are too long or too deep for the disk.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries skipped, a file of the package stands where their folder must be.</source>
        <translation>
            <numerusform>%n entry skipped, a file of the package stands where its folder must be.</numerusform>
            <numerusform>%n entries skipped, a file of the package stands where their folder must be.</numerusform>
        </translation>
    </message>
    <message>
        <source>The package %1 was opened; %2</source>
        <translation>The package %1 was opened; %2</translation>
    </message>
    <message>
        <source>It could not be set aside and was left as it is.</source>
        <translation>It could not be set aside and was left as it is.</translation>
    </message>
    <message>
        <source>It was set aside as %1.</source>
        <translation>It was set aside as %1.</translation>
    </message>
    <message>
        <source>An opening of a package was cut short when the program ended, and its record %1 %2 Nothing it names was moved or deleted; the working folders in %3 may be incomplete. %4</source>
        <translation>An opening of a package was cut short when the program ended, and its record %1 %2 Nothing it names was moved or deleted; the working folders in %3 may be incomplete. %4</translation>
    </message>
    <message>
        <source>is not a plain file.</source>
        <translation>is not a plain file.</translation>
    </message>
    <message>
        <source>is larger than any such record can be (%1 bytes).</source>
        <translation>is larger than any such record can be (%1 bytes).</translation>
    </message>
    <message>
        <source>names places outside the working folders.</source>
        <translation>names places outside the working folders.</translation>
    </message>
    <message>
        <source>names %1, which is a link or not a folder.</source>
        <translation>names %1, which is a link or not a folder.</translation>
    </message>
    <message>
        <source>Writing the package...</source>
        <translation>Writing the package...</translation>
    </message>
    <message>
        <source>Reading the package...</source>
        <translation>Reading the package...</translation>
    </message>
    <message>
        <source>Setting the earlier files aside...</source>
        <translation>Setting the earlier files aside...</translation>
    </message>
    <message>
        <source>Moving the package&apos;s files in...</source>
        <translation>Moving the package&apos;s files in...</translation>
    </message>
    <message>
        <source>Removing the earlier files...</source>
        <translation>Removing the earlier files...</translation>
    </message>
    <message>
        <source>Putting the earlier files back...</source>
        <translation>Putting the earlier files back...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The operator&apos;s program of a digital conference system: lay out the meeting hall, prepare meetings and run the conference host.</source>
        <translation>The operator&apos;s program of a digital conference system: lay out the meeting hall, prepare meetings and run the conference host.</translation>
    </message>
    <message>
        <source>A project to open: a meeting (.kel) or a scene layout (.Ikel).</source>
        <translation>A project to open: a meeting (.kel) or a scene layout (.Ikel).</translation>
    </message>
    <message>
        <source>Only one project can be opened at a time.</source>
        <translation>Only one project can be opened at a time.</translation>
    </message>
    <message>
        <source>Try &apos;kel --help&apos; for the options.</source>
        <translation>Try &apos;kel --help&apos; for the options.</translation>
    </message>
</context>
<context>
    <name>HostDialogs</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HostStartedRun</name>
    <message>
        <source>The host started the %1. No meeting page has a button for the %1, so it is counted with the host settings and its result is titled &quot;%2&quot;.</source>
        <translation>The host started the %1. No meeting page has a button for the %1, so it is counted with the host settings and its result is titled &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The host started the %1. It is counted on the page &quot;%2&quot; with the settings of the page&apos;s button for the %1, which stops it.</source>
        <translation>The host started the %1. It is counted on the page &quot;%2&quot; with the settings of the page&apos;s button for the %1, which stops it.</translation>
    </message>
    <message>
        <source>Started at the host</source>
        <translation>Started at the host</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>No temporary folder for the ini file: %1</source>
        <translation>No temporary folder for the ini file: %1</translation>
    </message>
    <message>
        <source>The ini file cannot be made in %1: %2</source>
        <translation>The ini file cannot be made in %1: %2</translation>
    </message>
    <message>
        <source>The ini file cannot be made in %1.</source>
        <translation>The ini file cannot be made in %1.</translation>
    </message>
    <message>
        <source>The ini file made cannot be read back.</source>
        <translation>The ini file made cannot be read back.</translation>
    </message>
    <message>
        <source>The ini file made in %1 does not read back as it was set; the disk may be full.</source>
        <translation>The ini file made in %1 does not read back as it was set; the disk may be full.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Scene Layout</source>
        <translation>&amp;Scene Layout</translation>
    </message>
    <message>
        <source>&amp;Meeting edit</source>
        <translation>&amp;Meeting edit</translation>
    </message>
    <message>
        <source>M&amp;eeting control</source>
        <translation>M&amp;eeting control</translation>
    </message>
    <message>
        <source>Network(&amp;C)</source>
        <translation>Network(&amp;C)</translation>
    </message>
    <message>
        <source>Parameters(&amp;L)</source>
        <translation>Parameters(&amp;L)</translation>
    </message>
    <message>
        <source>Advance(&amp;A)</source>
        <translation>Advance(&amp;A)</translation>
    </message>
    <message>
        <source>Character Download(&amp;F)</source>
        <translation>Character Download(&amp;F)</translation>
    </message>
    <message>
        <source>Maxtrix Download(&amp;E)</source>
        <translation>Maxtrix Download(&amp;E)</translation>
    </message>
    <message>
        <source>Display Name(&amp;D)</source>
        <translation>Display Name(&amp;D)</translation>
    </message>
    <message>
        <source>Apply Tea</source>
        <translation>Apply Tea</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>Show the application&apos;s About box</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>change the application&apos;s language</source>
        <translation>change the application&apos;s language</translation>
    </message>
    <message>
        <source>Help(U)</source>
        <translation>Help(U)</translation>
    </message>
    <message>
        <source>Show the file with help</source>
        <translation>Show the file with help</translation>
    </message>
    <message>
        <source>New(&amp;N)</source>
        <translation>New(&amp;N)</translation>
    </message>
    <message>
        <source>Open(&amp;O)</source>
        <translation>Open(&amp;O)</translation>
    </message>
    <message>
        <source>Save(&amp;S)</source>
        <translation>Save(&amp;S)</translation>
    </message>
    <message>
        <source>Save As(&amp;A)</source>
        <translation>Save As(&amp;A)</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>Exit(&amp;X)</translation>
    </message>
    <message>
        <source>Sign Print(&amp;Q)</source>
        <translation>Sign Print(&amp;Q)</translation>
    </message>
    <message>
        <source>Vote Print(&amp;P)</source>
        <translation>Vote Print(&amp;P)</translation>
    </message>
    <message>
        <source>Setting Card</source>
        <translation>Setting Card</translation>
    </message>
    <message>
        <source>Save Card</source>
        <translation>Save Card</translation>
    </message>
    <message>
        <source>Left Movement</source>
        <translation>Left Movement</translation>
    </message>
    <message>
        <source>Right Movement</source>
        <translation>Right Movement</translation>
    </message>
    <message>
        <source>Flicker Movement</source>
        <translation>Flicker Movement</translation>
    </message>
    <message>
        <source>Import Excel</source>
        <translation>Import Excel</translation>
    </message>
    <message>
        <source>Export Excel</source>
        <translation>Export Excel</translation>
    </message>
    <message>
        <source>File[&amp;F]</source>
        <translation>File[&amp;F]</translation>
    </message>
    <message>
        <source>Host[&amp;E]</source>
        <translation>Host[&amp;E]</translation>
    </message>
    <message>
        <source>Tool[&amp;T]</source>
        <translation>Tool[&amp;T]</translation>
    </message>
    <message>
        <source>Modal Switch[&amp;U]</source>
        <translation>Modal Switch[&amp;U]</translation>
    </message>
    <message>
        <source>View[&amp;G]</source>
        <translation>View[&amp;G]</translation>
    </message>
    <message>
        <source>Help[&amp;H]</source>
        <translation>Help[&amp;H]</translation>
    </message>
    <message>
        <source>Display Scale</source>
        <translation>Display Scale</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>150%</source>
        <translation>150%</translation>
    </message>
    <message>
        <source>200%</source>
        <translation>200%</translation>
    </message>
    <message>
        <source>Search Bar</source>
        <translation>Search Bar</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>New File</translation>
    </message>
    <message>
        <source>Open Document</source>
        <translation>Open Document</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Browse Attendance</source>
        <translation>Browse Attendance</translation>
    </message>
    <message>
        <source>Open Shadow</source>
        <translation>Open Shadow</translation>
    </message>
    <message>
        <source>Close Shadow</source>
        <translation>Close Shadow</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>Same Width</source>
        <translation>Same Width</translation>
    </message>
    <message>
        <source>Same Height</source>
        <translation>Same Height</translation>
    </message>
    <message>
        <source>Mouse Cursor</source>
        <translation>Mouse Cursor</translation>
    </message>
    <message>
        <source>Assign ID</source>
        <translation>Assign ID</translation>
    </message>
    <message>
        <source>Seat Set</source>
        <translation>Seat Set</translation>
    </message>
    <message>
        <source>Control Tool</source>
        <translation>Control Tool</translation>
    </message>
    <message>
        <source>Decorate Tool</source>
        <translation>Decorate Tool</translation>
    </message>
    <message>
        <source>Align Tool</source>
        <translation>Align Tool</translation>
    </message>
    <message>
        <source>Spacing Tool</source>
        <translation>Spacing Tool</translation>
    </message>
    <message>
        <source>Radian Tool</source>
        <translation>Radian Tool</translation>
    </message>
    <message>
        <source>Screen Movement</source>
        <translation>Screen Movement</translation>
    </message>
    <message>
        <source>LED Meeting</source>
        <translation>LED Meeting</translation>
    </message>
    <message>
        <source>Start Sign-in</source>
        <translation>Start Sign-in</translation>
    </message>
    <message>
        <source>Start Vote</source>
        <translation>Start Vote</translation>
    </message>
    <message>
        <source>Start Elect</source>
        <translation>Start Elect</translation>
    </message>
    <message>
        <source>Start Rate</source>
        <translation>Start Rate</translation>
    </message>
    <message>
        <source>Screen Enlarge</source>
        <translation>Screen Enlarge</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>ToolBar</translation>
    </message>
    <message>
        <source>Scene list</source>
        <translation>Scene list</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Prompt Dialog</source>
        <translation>Prompt Dialog</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>processing...</source>
        <translation>processing...</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>It will replace the old Meeting, Do you want to replace it?
</source>
        <translation>It will replace the old Meeting, Do you want to replace it?
</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Hide Person Name</source>
        <translation>Hide Person Name</translation>
    </message>
    <message>
        <source>Display Person Name</source>
        <translation>Display Person Name</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>The user&apos;s manual %1 was not found.</source>
        <translation>The user&apos;s manual %1 was not found.</translation>
    </message>
    <message>
        <source>No program could open the user&apos;s manual %1.</source>
        <translation>No program could open the user&apos;s manual %1.</translation>
    </message>
    <message>
        <source>There is no scene layout page to load.</source>
        <translation>There is no scene layout page to load.</translation>
    </message>
    <message>
        <source>Load the scene layout &quot;%1&quot; into the meeting as its main seat page?</source>
        <translation>Load the scene layout &quot;%1&quot; into the meeting as its main seat page?</translation>
    </message>
    <message numerus="yes">
        <source>The %n item(s) on the main seat page &quot;%1&quot; will be replaced.</source>
        <translation>
            <numerusform>The %n item on the main seat page &quot;%1&quot; will be replaced.</numerusform>
            <numerusform>The %n items on the main seat page &quot;%1&quot; will be replaced.</numerusform>
        </translation>
    </message>
    <message>
        <source>The meeting has no main seat page: no page will change.</source>
        <translation>The meeting has no main seat page: no page will change.</translation>
    </message>
    <message>
        <source>Undo brings back everything &quot;Yes&quot; replaces.</source>
        <translation>Undo brings back everything &quot;Yes&quot; replaces.</translation>
    </message>
    <message>
        <source>The units&apos; names, posts and seat information will be removed; the meeting has no members.</source>
        <translation>The units&apos; names, posts and seat information will be removed; the meeting has no members.</translation>
    </message>
    <message numerus="yes">
        <source>All %n member(s) of the meeting and the units&apos; names, posts and seat information will be removed.</source>
        <translation>
            <numerusform>The %n member of the meeting and the units&apos; names, posts and seat information will be removed.</numerusform>
            <numerusform>All %n members of the meeting and the units&apos; names, posts and seat information will be removed.</numerusform>
        </translation>
    </message>
    <message>
        <source>The project %1 was not found.</source>
        <translation>The project %1 was not found.</translation>
    </message>
    <message>
        <source>%1 is not a project: meetings end in .kel and scene layouts in .Ikel.</source>
        <translation>%1 is not a project: meetings end in .kel and scene layouts in .Ikel.</translation>
    </message>
    <message>
        <source>Data folders</source>
        <translation>Data folders</translation>
    </message>
    <message>
        <source>Neither the program&apos;s folder %1 nor your own folders %2 and %3 can be written. Nothing you change will be kept.</source>
        <translation>Neither the program&apos;s folder %1 nor your own folders %2 and %3 can be written. Nothing you change will be kept.</translation>
    </message>
    <message>
        <source>The program&apos;s folder %1 cannot be written, so your work is kept in your own folders:
scene layout, meeting project and working files in %2,
settings in %3.</source>
        <translation>The program&apos;s folder %1 cannot be written, so your work is kept in your own folders:
scene layout, meeting project and working files in %2,
settings in %3.</translation>
    </message>
    <message>
        <source>KEL Project(*.Ikel)</source>
        <translation>KEL Project(*.Ikel)</translation>
    </message>
    <message>
        <source>KEL Project(*.kel)</source>
        <translation>KEL Project(*.kel)</translation>
    </message>
    <message>
        <source>Package %1 opened.</source>
        <translation>Package %1 opened.</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>Saved to %1.</translation>
    </message>
    <message>
        <source>Saved to %1 and packed into %2.</source>
        <translation>Saved to %1 and packed into %2.</translation>
    </message>
    <message>
        <source>Saved to %1; the package %2 was not written.</source>
        <translation>Saved to %1; the package %2 was not written.</translation>
    </message>
    <message>
        <source>Package written to %1.</source>
        <translation>Package written to %1.</translation>
    </message>
    <message>
        <source>The host was asked to keep its settings.</source>
        <translation>The host was asked to keep its settings.</translation>
    </message>
    <message>
        <source>The host was not asked to keep its settings: it is not connected.</source>
        <translation>The host was not asked to keep its settings: it is not connected.</translation>
    </message>
    <message>
        <source>The program is installed for every user of this computer, its data in %1, so your work is kept in your own folders:
scene layout, meeting project and working files in %2,
settings in %3.</source>
        <translation>The program is installed for every user of this computer, its data in %1, so your work is kept in your own folders:
scene layout, meeting project and working files in %2,
settings in %3.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>%1 is no longer there.</source>
        <translation>%1 is no longer there.</translation>
    </message>
    <message>
        <source>(none yet)</source>
        <translation>(none yet)</translation>
    </message>
    <message>
        <source>Recent Projects</source>
        <translation>Recent Projects</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Stop Sign-in</source>
        <translation>Stop Sign-in</translation>
    </message>
    <message>
        <source>Stop Elect</source>
        <translation>Stop Elect</translation>
    </message>
    <message>
        <source>Stop Rate</source>
        <translation>Stop Rate</translation>
    </message>
    <message>
        <source>Stop Vote</source>
        <translation>Stop Vote</translation>
    </message>
    <message>
        <source>Run[&amp;R]</source>
        <translation>Run[&amp;R]</translation>
    </message>
    <message>
        <source>No run buttons on this page</source>
        <translation>No run buttons on this page</translation>
    </message>
    <message>
        <source>This page has no run button %1.</source>
        <translation>This page has no run button %1.</translation>
    </message>
    <message>
        <source>Type a zoom from %1% to %2%; the page stays as it is.</source>
        <translation>Type a zoom from %1% to %2%; the page stays as it is.</translation>
    </message>
    <message>
        <source>(not saved into the package)</source>
        <translation>(not saved into the package)</translation>
    </message>
    <message numerus="yes">
        <source>Checking the units: %1 of %2, about %n minute(s) left</source>
        <translation>
            <numerusform>Checking the units: %1 of %2, about %n minute left</numerusform>
            <numerusform>Checking the units: %1 of %2, about %n minutes left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Checking the units: %1 of %2, about %n second(s) left</source>
        <translation>
            <numerusform>Checking the units: %1 of %2, about %n second left</numerusform>
            <numerusform>Checking the units: %1 of %2, about %n seconds left</numerusform>
        </translation>
    </message>
    <message>
        <source>Checking the units: %1 of %2</source>
        <translation>Checking the units: %1 of %2</translation>
    </message>
    <message>
        <source>Saved to %1. The package %2 was not written: Save writes only into a package opened in this run; Save As writes into any.</source>
        <translation>Saved to %1. The package %2 was not written: Save writes only into a package opened in this run; Save As writes into any.</translation>
    </message>
    <message>
        <source>The package %1 was not opened, and the working scene layout was left as it was:

%2</source>
        <translation>The package %1 was not opened, and the working scene layout was left as it was:

%2</translation>
    </message>
    <message>
        <source>The package %1 was not opened, and the working meeting was left as it was:

%2</source>
        <translation>The package %1 was not opened, and the working meeting was left as it was:

%2</translation>
    </message>
</context>
<context>
    <name>MemberDeletion</name>
    <message>
        <source>Delete Members</source>
        <translation>Delete Members</translation>
    </message>
    <message>
        <source>Delete the member %1?</source>
        <translation>Delete the member %1?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n member(s)?</source>
        <translation>
            <numerusform>Delete %n member?</numerusform>
            <numerusform>Delete %n members?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them sit on seats whose sign-in or vote of this meeting&apos;s runs is recorded; their names leave the results of the runs still to come.</source>
        <translation>
            <numerusform>%n of them sits on a seat whose sign-in or vote of this meeting&apos;s runs is recorded; the name leaves the results of the runs still to come.</numerusform>
            <numerusform>%n of them sit on seats whose sign-in or vote of this meeting&apos;s runs is recorded; their names leave the results of the runs still to come.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them are bound to seats, which become free.</source>
        <translation>
            <numerusform>%n of them is bound to a seat, which becomes free.</numerusform>
            <numerusform>%n of them are bound to seats, which become free.</numerusform>
        </translation>
    </message>
    <message>
        <source>Their photo files stay in the photo folder; Undo brings the members back on their seats.</source>
        <translation>Their photo files stay in the photo folder; Undo brings the members back on their seats.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message numerus="yes">
        <source>%n member(s) deleted, their seats freed; their photo files stay in the photo folder. Undo brings them back.</source>
        <translation>
            <numerusform>%n member deleted, its seat freed; its photo file stays in the photo folder. Undo brings it back.</numerusform>
            <numerusform>%n members deleted, their seats freed; their photo files stay in the photo folder. Undo brings them back.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The member list holds %n member(s).</source>
        <translation>
            <numerusform>The member list holds %n member.</numerusform>
            <numerusform>The member list holds %n members.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MemberPhotoCopies</name>
    <message>
        <source>Copying the pictures into the photo folder</source>
        <translation>Copying the pictures into the photo folder</translation>
    </message>
    <message>
        <source>Naming the photos in the photo folder</source>
        <translation>Naming the photos in the photo folder</translation>
    </message>
    <message>
        <source>Adding the members</source>
        <translation>Adding the members</translation>
    </message>
    <message>
        <source>Showing the members on their seats</source>
        <translation>Showing the members on their seats</translation>
    </message>
</context>
<context>
    <name>MemberSlices</name>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Taking the members out of the list</source>
        <translation>Taking the members out of the list</translation>
    </message>
    <message>
        <source>Bringing the members back into the list</source>
        <translation>Bringing the members back into the list</translation>
    </message>
</context>
<context>
    <name>MemberStepWords</name>
    <message numerus="yes">
        <source>The member list holds %n member(s).</source>
        <translation>
            <numerusform>The member list holds %n member.</numerusform>
            <numerusform>The member list holds %n members.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more member(s)</source>
        <translation>
            <numerusform>and %n more member</numerusform>
            <numerusform>and %n more members</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MyIpPartLineEdit</name>
    <message>
        <source>Each part of an address is a number from 0 to 255</source>
        <translation>Each part of an address is a number from 0 to 255</translation>
    </message>
</context>
<context>
    <name>MyMacPartLineEdit</name>
    <message>
        <source>Each part of a MAC address is two hexadecimal digits</source>
        <translation>Each part of a MAC address is two hexadecimal digits</translation>
    </message>
</context>
<context>
    <name>PhotoFolder</name>
    <message numerus="yes">
        <source>%n photo(s) that the saved meeting names were put back into %1</source>
        <translation>
            <numerusform>%n photo that the saved meeting names was put back into %1</numerusform>
            <numerusform>%n photos that the saved meeting names were put back into %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) that the saved meeting does not name were taken out of %1</source>
        <translation>
            <numerusform>%n photo that the saved meeting does not name was taken out of %1</numerusform>
            <numerusform>%n photos that the saved meeting does not name were taken out of %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was not played (%2) and could not be moved aside</source>
        <translation>%1 was not played (%2) and could not be moved aside</translation>
    </message>
    <message>
        <source>%1 was not played (%2); it was moved to %3 with what it held</source>
        <translation>%1 was not played (%2); it was moved to %3 with what it held</translation>
    </message>
    <message>
        <source>Photo folder</source>
        <translation>Photo folder</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>it is a symbolic link</translation>
    </message>
    <message>
        <source>it is not a plain folder</source>
        <translation>it is not a plain folder</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>it is not a plain file</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>it is larger than %1 MB</translation>
    </message>
    <message>
        <source>it names a file outside the photo folders</source>
        <translation>it names a file outside the photo folders</translation>
    </message>
    <message>
        <source>Putting the photos back...</source>
        <translation>Putting the photos back...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Button</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Sign-in Information Chart</source>
        <translation>Sign-in Information Chart</translation>
    </message>
    <message>
        <source> per</source>
        <translation> per</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Due: </source>
        <translation>Due: </translation>
    </message>
    <message>
        <source>Arrival: </source>
        <translation>Arrival: </translation>
    </message>
    <message>
        <source>Non-arrival: </source>
        <translation>Non-arrival: </translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Arrival</translation>
    </message>
    <message>
        <source>Non-Arrival</source>
        <translation>Non-Arrival</translation>
    </message>
    <message>
        <source>Vote</source>
        <translation>Vote</translation>
    </message>
    <message>
        <source>All Vote: </source>
        <translation>All Vote: </translation>
    </message>
    <message>
        <source>Voted: </source>
        <translation>Voted: </translation>
    </message>
    <message>
        <source>Un-Vote: </source>
        <translation>Un-Vote: </translation>
    </message>
    <message>
        <source>Election</source>
        <translation>Election</translation>
    </message>
    <message>
        <source>All Elect: </source>
        <translation>All Elect: </translation>
    </message>
    <message>
        <source>Elected: </source>
        <translation>Elected: </translation>
    </message>
    <message>
        <source>Un-Elect: </source>
        <translation>Un-Elect: </translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Evaluation</translation>
    </message>
    <message>
        <source>All Rate: </source>
        <translation>All Rate: </translation>
    </message>
    <message>
        <source>Rated: </source>
        <translation>Rated: </translation>
    </message>
    <message>
        <source>Un-Rate: </source>
        <translation>Un-Rate: </translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source> tickets</source>
        <translation> tickets</translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>Time: </translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonymous</translation>
    </message>
    <message>
        <source>Not Voted</source>
        <translation>Not Voted</translation>
    </message>
    <message>
        <source>宋体</source>
        <translation>宋体</translation>
    </message>
    <message>
        <source>Set Text</source>
        <translation>Set Text</translation>
    </message>
    <message>
        <source>Counted at seats without a member (not listed by name): %1 per</source>
        <translation>Counted at seats without a member (not listed by name): %1 per</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Save All</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Yes to &amp;All</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o to All</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restore Defaults</translation>
    </message>
</context>
<context>
    <name>QtColorPropertyManager</name>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
</context>
<context>
    <name>QtSettingsEditWidget</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>QtTreePropertyBrowser</name>
    <message>
        <source>属性</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>值</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>ResultsBeforeOpen</name>
    <message>
        <source> (still running: what it receives after the open joins no record)</source>
        <translation> (still running: what it receives after the open joins no record)</translation>
    </message>
    <message>
        <source> (not yet stored in project.db)</source>
        <translation> (not yet stored in project.db)</translation>
    </message>
    <message>
        <source> (cut short before its stop)</source>
        <translation> (cut short before its stop)</translation>
    </message>
    <message>
        <source> (its figures failed their check)</source>
        <translation> (its figures failed their check)</translation>
    </message>
    <message>
        <source>Results in no package</source>
        <translation>Results in no package</translation>
    </message>
    <message numerus="yes">
        <source>The working meeting holds %n result(s) that no package holds yet. Opening %1 replaces the working meeting, and they would be lost with it:</source>
        <translation>
            <numerusform>The working meeting holds %n result that no package holds yet. Opening %1 replaces the working meeting, and it would be lost with it:</numerusform>
            <numerusform>The working meeting holds %n results that no package holds yet. Opening %1 replaces the working meeting, and they would be lost with it:</numerusform>
        </translation>
    </message>
    <message>
        <source>Save into %1</source>
        <translation>Save into %1</translation>
    </message>
    <message>
        <source>Save as Package...</source>
        <translation>Save as Package...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Drop Them</source>
        <translation>Drop Them</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>%1 is the package being opened; saving into it would replace it. Nothing was saved or opened.</source>
        <translation>%1 is the package being opened; saving into it would replace it. Nothing was saved or opened.</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Export Results</translation>
    </message>
    <message>
        <source>The results could not be exported to %1: %2
Nothing was opened.</source>
        <translation>The results could not be exported to %1: %2
Nothing was opened.</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s) exported to %1.</source>
        <translation>
            <numerusform>%n result exported to %1.</numerusform>
            <numerusform>%n results exported to %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunButtonItem</name>
    <message>
        <source>sign-in</source>
        <translation>sign-in</translation>
    </message>
    <message>
        <source>election</source>
        <translation>election</translation>
    </message>
    <message>
        <source>rating</source>
        <translation>rating</translation>
    </message>
    <message>
        <source>vote</source>
        <translation>vote</translation>
    </message>
    <message>
        <source>The sign-in was not started: a vote, election or rating is running. Stop it first.</source>
        <translation>The sign-in was not started: a vote, election or rating is running. Stop it first.</translation>
    </message>
    <message>
        <source>The %1 was not started: a sign-in is running. Stop it first.</source>
        <translation>The %1 was not started: a sign-in is running. Stop it first.</translation>
    </message>
    <message>
        <source>The %1 was not started: the run another button started is still going. Stop it with that button first.</source>
        <translation>The %1 was not started: the run another button started is still going. Stop it with that button first.</translation>
    </message>
    <message>
        <source>The %1 was not started: the host has not answered the start another run button sent. Press that button again to send its start once more and free the buttons, or wait for the host&apos;s answer.</source>
        <translation>The %1 was not started: the host has not answered the start another run button sent. Press that button again to send its start once more and free the buttons, or wait for the host&apos;s answer.</translation>
    </message>
    <message>
        <source>The stop of the %1 was not sent: there is no link to the host %2.</source>
        <translation>The stop of the %1 was not sent: there is no link to the host %2.</translation>
    </message>
    <message>
        <source>The %1 was not started: there is no link to the host %2.</source>
        <translation>The %1 was not started: there is no link to the host %2.</translation>
    </message>
    <message>
        <source>The stop of the %1 was sent to the host %2.</source>
        <translation>The stop of the %1 was sent to the host %2.</translation>
    </message>
    <message>
        <source>The start of the %1 was sent to the host %2.</source>
        <translation>The start of the %1 was sent to the host %2.</translation>
    </message>
    <message>
        <source>The result of an earlier run still waits to be stored in the project; it is kept until then.</source>
        <translation>The result of an earlier run still waits to be stored in the project; it is kept until then.</translation>
    </message>
</context>
<context>
    <name>RunJournal</name>
    <message>
        <source>Run journal</source>
        <translation>Run journal</translation>
    </message>
    <message>
        <source>The run journal %1 cannot be written: %2
The run goes on, but what it receives is kept in memory only: should the program end before the run&apos;s record is stored, the run is lost. Writing the journal is tried again every second.</source>
        <translation>The run journal %1 cannot be written: %2
The run goes on, but what it receives is kept in memory only: should the program end before the run&apos;s record is stored, the run is lost. Writing the journal is tried again every second.</translation>
    </message>
    <message>
        <source>There is no meeting project folder.</source>
        <translation>There is no meeting project folder.</translation>
    </message>
    <message>
        <source>an earlier journal is in its place and cannot be moved (%1)</source>
        <translation>an earlier journal is in its place and cannot be moved (%1)</translation>
    </message>
    <message>
        <source>An earlier run journal that is not this meeting&apos;s was moved to %1.</source>
        <translation>An earlier run journal that is not this meeting&apos;s was moved to %1.</translation>
    </message>
    <message>
        <source>the room a run needs could not be taken on the disk</source>
        <translation>the room a run needs could not be taken on the disk</translation>
    </message>
    <message>
        <source>the journal is not open</source>
        <translation>the journal is not open</translation>
    </message>
    <message>
        <source>The run journal %1 is written again: it holds what the open runs received.</source>
        <translation>The run journal %1 is written again: it holds what the open runs received.</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 is not a file</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>the folder %1 cannot be made</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>it is not a file</translation>
    </message>
    <message>
        <source>every run it may hold</source>
        <translation>every run it may hold</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>the file is damaged: %1</source>
        <translation>the file is damaged: %1</translation>
    </message>
    <message>
        <source>it has no table of runs</source>
        <translation>it has no table of runs</translation>
    </message>
    <message>
        <source>the meeting project it belongs to</source>
        <translation>the meeting project it belongs to</translation>
    </message>
    <message>
        <source>it has no table of seats</source>
        <translation>it has no table of seats</translation>
    </message>
    <message>
        <source>the seats of the sign-in started at %1, so its names</source>
        <translation>the seats of the sign-in started at %1, so its names</translation>
    </message>
    <message>
        <source>the seats of the vote started at %1, so its names</source>
        <translation>the seats of the vote started at %1, so its names</translation>
    </message>
    <message>
        <source>the seats of a run cannot be read</source>
        <translation>the seats of a run cannot be read</translation>
    </message>
    <message>
        <source>the disk holds %1 KiB free, less than the %2 KiB the run&apos;s journal needs beside the %3 KiB its record needs when it is stored; the journal takes none of it</source>
        <translation>the disk holds %1 KiB free, less than the %2 KiB the run&apos;s journal needs beside the %3 KiB its record needs when it is stored; the journal takes none of it</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) of a kind the program does not know</source>
        <translation>
            <numerusform>%n row of a kind the program does not know</numerusform>
            <numerusform>%n rows of a kind the program does not know</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it holds %n row(s) of a kind the program does not know</source>
        <translation>
            <numerusform>it holds %n row of a kind the program does not know</numerusform>
            <numerusform>it holds %n rows of a kind the program does not know</numerusform>
        </translation>
    </message>
    <message>
        <source>it holds the run started at %1 more than once; it was taken once</source>
        <translation>it holds the run started at %1 more than once; it was taken once</translation>
    </message>
    <message numerus="yes">
        <source>any run after the %n run(s) it could read</source>
        <translation>
            <numerusform>any run after the %n run it could read</numerusform>
            <numerusform>any run after the %n runs it could read</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunRecordStore</name>
    <message>
        <source>The sign-in started at %1 is stored in %2.</source>
        <translation>The sign-in started at %1 is stored in %2.</translation>
    </message>
    <message>
        <source>The vote started at %1 is stored in %2.</source>
        <translation>The vote started at %1 is stored in %2.</translation>
    </message>
    <message>
        <source>There is no meeting project folder.</source>
        <translation>There is no meeting project folder.</translation>
    </message>
    <message>
        <source>The result of the run started at %1 could not be written to %2: %3
It is kept in memory and in the run journal; writing it is tried again every second, and saving the project stores it too.</source>
        <translation>The result of the run started at %1 could not be written to %2: %3
It is kept in memory and in the run journal; writing it is tried again every second, and saving the project stores it too.</translation>
    </message>
    <message>
        <source>Result not stored</source>
        <translation>Result not stored</translation>
    </message>
    <message>
        <source>Result stored</source>
        <translation>Result stored</translation>
    </message>
    <message>
        <source>The result of the run started at %1 is now written to %2.</source>
        <translation>The result of the run started at %1 is now written to %2.</translation>
    </message>
    <message>
        <source>They could not be written to %1 yet (%2); writing is tried again every second, and saving the project stores them too.</source>
        <translation>They could not be written to %1 yet (%2); writing is tried again every second, and saving the project stores them too.</translation>
    </message>
    <message>
        <source>Results recovered</source>
        <translation>Results recovered</translation>
    </message>
    <message>
        <source>the sign-in started at %1</source>
        <translation>the sign-in started at %1</translation>
    </message>
    <message>
        <source>the election started at %1</source>
        <translation>the election started at %1</translation>
    </message>
    <message>
        <source>the rating started at %1</source>
        <translation>the rating started at %1</translation>
    </message>
    <message>
        <source>the vote started at %1</source>
        <translation>the vote started at %1</translation>
    </message>
    <message>
        <source>its start time &quot;%1&quot; is no time</source>
        <translation>its start time &quot;%1&quot; is no time</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) that no tally holds</source>
        <translation>
            <numerusform>%n value that no tally holds</numerusform>
            <numerusform>%n values that no tally holds</numerusform>
        </translation>
    </message>
    <message>
        <source>its seats could not be read</source>
        <translation>its seats could not be read</translation>
    </message>
    <message>
        <source>%1 due</source>
        <translation>%1 due</translation>
    </message>
    <message>
        <source>%1 signed in of %2 due, with %3 seats reported</source>
        <translation>%1 signed in of %2 due, with %3 seats reported</translation>
    </message>
    <message>
        <source>vote mode %1 is none the program knows</source>
        <translation>vote mode %1 is none the program knows</translation>
    </message>
    <message>
        <source>%1 voted of %2 due, with %3 seats on a key</source>
        <translation>%1 voted of %2 due, with %3 seats on a key</translation>
    </message>
    <message>
        <source>key %1 counted %2 times, with %3 seats on it</source>
        <translation>key %1 counted %2 times, with %3 seats on it</translation>
    </message>
    <message>
        <source>The result of the run started at %1 could not be written to %2: %3
It is kept in memory only, since the run journal could not be written either: should the program end before the result is stored, it is lost. Writing it is tried again every second, and saving the project stores it too.</source>
        <translation>The result of the run started at %1 could not be written to %2: %3
It is kept in memory only, since the run journal could not be written either: should the program end before the result is stored, it is lost. Writing it is tried again every second, and saving the project stores it too.</translation>
    </message>
    <message>
        <source>The result of the run started at %1 waits for %2, which a save or another program holds; it is kept in memory and in the run journal until it is stored.</source>
        <translation>The result of the run started at %1 waits for %2, which a save or another program holds; it is kept in memory and in the run journal until it is stored.</translation>
    </message>
    <message>
        <source>The result of the run started at %1 waits for %2, which a save or another program holds; it is kept in memory only until it is stored.</source>
        <translation>The result of the run started at %1 waits for %2, which a save or another program holds; it is kept in memory only until it is stored.</translation>
    </message>
    <message>
        <source>The result of the run started at %1 is not stored in %2 yet (%3); it is kept in memory and in the run journal, and storing it is tried again every second.</source>
        <translation>The result of the run started at %1 is not stored in %2 yet (%3); it is kept in memory and in the run journal, and storing it is tried again every second.</translation>
    </message>
    <message>
        <source>The result of the run started at %1 is not stored in %2 yet (%3); it is kept in memory only, and storing it is tried again every second.</source>
        <translation>The result of the run started at %1 is not stored in %2 yet (%3); it is kept in memory only, and storing it is tried again every second.</translation>
    </message>
    <message>
        <source>Run journal</source>
        <translation>Run journal</translation>
    </message>
    <message>
        <source>The run journal %1 holds runs of the working meeting and could not be moved to %2 (%3); nothing was opened.</source>
        <translation>The run journal %1 holds runs of the working meeting and could not be moved to %2 (%3); nothing was opened.</translation>
    </message>
    <message>
        <source>The run journal of the meeting that was replaced was moved to %1.</source>
        <translation>The run journal of the meeting that was replaced was moved to %1.</translation>
    </message>
    <message>
        <source>Run journal set aside</source>
        <translation>Run journal set aside</translation>
    </message>
    <message>
        <source>The run journal %1 belongs to another meeting project, not to the one in %2; its runs were not taken into this meeting&apos;s results. It could not be moved aside (%3): move it away by hand before the next run.</source>
        <translation>The run journal %1 belongs to another meeting project, not to the one in %2; its runs were not taken into this meeting&apos;s results. It could not be moved aside (%3): move it away by hand before the next run.</translation>
    </message>
    <message>
        <source>The run journal %1 belongs to another meeting project, not to the one in %2; its runs were not taken into this meeting&apos;s results. It was moved to %3; nothing was deleted.</source>
        <translation>The run journal %1 belongs to another meeting project, not to the one in %2; its runs were not taken into this meeting&apos;s results. It was moved to %3; nothing was deleted.</translation>
    </message>
    <message>
        <source>The run journal %1 could not be read whole (%2), and it could not be moved aside (%3). Nothing was taken from it; move it away by hand before the next run.</source>
        <translation>The run journal %1 could not be read whole (%2), and it could not be moved aside (%3). Nothing was taken from it; move it away by hand before the next run.</translation>
    </message>
    <message>
        <source>the meeting project it belongs to could not be read</source>
        <translation>the meeting project it belongs to could not be read</translation>
    </message>
    <message>
        <source>, cut short before its stop (marked as interrupted)</source>
        <translation>, cut short before its stop (marked as interrupted)</translation>
    </message>
    <message>
        <source>, whose figures fail the check (%1): kept, marked as failing it</source>
        <translation>, whose figures fail the check (%1): kept, marked as failing it</translation>
    </message>
    <message numerus="yes">
        <source>The run journal held %n run(s) whose result was not stored yet; what it held is now in the results:</source>
        <translation>
            <numerusform>The run journal held %n run whose result was not stored yet; what it held is now in the results:</numerusform>
            <numerusform>The run journal held %n runs whose result was not stored yet; what it held is now in the results:</numerusform>
        </translation>
    </message>
    <message>
        <source>The run journal %1 could not be read whole (%2). It was moved to %3; nothing was deleted.</source>
        <translation>The run journal %1 could not be read whole (%2). It was moved to %3; nothing was deleted.</translation>
    </message>
    <message>
        <source>Not recovered: %1.</source>
        <translation>Not recovered: %1.</translation>
    </message>
    <message>
        <source>Run not counted</source>
        <translation>Run not counted</translation>
    </message>
</context>
<context>
    <name>SafeFileWriter</name>
    <message>
        <source>The file written does not read back as it was given.</source>
        <translation>The file written does not read back as it was given.</translation>
    </message>
    <message>
        <source>%1 of %2 bytes reached the disk.</source>
        <translation>%1 of %2 bytes reached the disk.</translation>
    </message>
</context>
<context>
    <name>SeatIdGuard</name>
    <message>
        <source>Seat ID %1 already belongs to another seat. Take it? The other seat is left without an ID.</source>
        <translation>Seat ID %1 already belongs to another seat. Take it? The other seat is left without an ID.</translation>
    </message>
    <message>
        <source>Take ID</source>
        <translation>Take ID</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Seat IDs %1 already belong to %2 other seats. Take them? Those seats are left without an ID.</source>
        <translation>Seat IDs %1 already belong to %2 other seats. Take them? Those seats are left without an ID.</translation>
    </message>
    <message>
        <source>Take IDs</source>
        <translation>Take IDs</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Already running</source>
        <translation>Already running</translation>
    </message>
    <message>
        <source>Another kel is at work in the folder %1 and did not answer. This start ends; nothing was changed in that folder.</source>
        <translation>Another kel is at work in the folder %1 and did not answer. This start ends; nothing was changed in that folder.</translation>
    </message>
    <message>
        <source>Another kel is at work in the folder %1 and did not answer, so %2 was not opened. Nothing was changed in that folder.</source>
        <translation>Another kel is at work in the folder %1 and did not answer, so %2 was not opened. Nothing was changed in that folder.</translation>
    </message>
</context>
<context>
    <name>UnreadableDatabase</name>
    <message>
        <source>the file is damaged: %1</source>
        <translation>the file is damaged: %1</translation>
    </message>
    <message>
        <source>the table %1 is missing and cannot be made (a %2 has its name)</source>
        <translation>the table %1 is missing and cannot be made (a %2 has its name)</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>it is not a file</translation>
    </message>
    <message>
        <source>Unreadable project file</source>
        <translation>Unreadable project file</translation>
    </message>
    <message>
        <source>The file %1 cannot be read as a project database (%2), and it could not be moved to %3. Close the program and move it away by hand before saving, or it will be replaced.</source>
        <translation>The file %1 cannot be read as a project database (%2), and it could not be moved to %3. Close the program and move it away by hand before saving, or it will be replaced.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read as a project database (%2).

It was moved to %3 and a new, empty database was made in its place; nothing was deleted.</source>
        <translation>The file %1 cannot be read as a project database (%2).

It was moved to %3 and a new, empty database was made in its place; nothing was deleted.</translation>
    </message>
</context>
<context>
    <name>WorkProgress</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <source>The workbook is damaged: its sector chains are broken.</source>
        <translation>The workbook is damaged: its sector chains are broken.</translation>
    </message>
    <message>
        <source>The file is not a workbook.</source>
        <translation>The file is not a workbook.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>The workbook holds no sheet.</source>
        <translation>The workbook holds no sheet.</translation>
    </message>
    <message>
        <source>The file exists and is not a workbook; it was left as it is.</source>
        <translation>The file exists and is not a workbook; it was left as it is.</translation>
    </message>
    <message>
        <source>The sheet is larger than a 97-2003 workbook holds.</source>
        <translation>The sheet is larger than a 97-2003 workbook holds.</translation>
    </message>
    <message>
        <source>The file cannot be written: %1</source>
        <translation>The file cannot be written: %1</translation>
    </message>
    <message>
        <source>The workbook is too large.</source>
        <translation>The workbook is too large.</translation>
    </message>
    <message>
        <source>The workbook cannot be opened: it is damaged or not a workbook.</source>
        <translation>The workbook cannot be opened: it is damaged or not a workbook.</translation>
    </message>
    <message>
        <source>A sheet of the workbook cannot be read.</source>
        <translation>A sheet of the workbook cannot be read.</translation>
    </message>
    <message>
        <source>The workbook lacks its part %1.</source>
        <translation>The workbook lacks its part %1.</translation>
    </message>
    <message>
        <source>The workbook&apos;s part %1 cannot be read.</source>
        <translation>The workbook&apos;s part %1 cannot be read.</translation>
    </message>
    <message>
        <source>The workbook&apos;s part %1 is damaged.</source>
        <translation>The workbook&apos;s part %1 is damaged.</translation>
    </message>
    <message>
        <source>The workbook&apos;s part %1 is too large.</source>
        <translation>The workbook&apos;s part %1 is too large.</translation>
    </message>
    <message>
        <source>The workbook&apos;s part %1 is not well-formed.</source>
        <translation>The workbook&apos;s part %1 is not well-formed.</translation>
    </message>
    <message>
        <source>The workbook holds too many texts.</source>
        <translation>The workbook holds too many texts.</translation>
    </message>
    <message>
        <source>The sheet %1 names a row outside the sheet.</source>
        <translation>The sheet %1 names a row outside the sheet.</translation>
    </message>
    <message>
        <source>The sheet %1 names a cell outside the sheet.</source>
        <translation>The sheet %1 names a cell outside the sheet.</translation>
    </message>
    <message>
        <source>The sheet %1 names a text the workbook does not hold.</source>
        <translation>The sheet %1 names a text the workbook does not hold.</translation>
    </message>
    <message>
        <source>The workbook cannot be written: %1</source>
        <translation>The workbook cannot be written: %1</translation>
    </message>
    <message>
        <source>The workbook cannot be written.</source>
        <translation>The workbook cannot be written.</translation>
    </message>
    <message>
        <source>The sheet name &quot;%1&quot; cannot be used in a workbook.</source>
        <translation>The sheet name &quot;%1&quot; cannot be used in a workbook.</translation>
    </message>
    <message>
        <source>The workbook holds more than %L1 cells; it is not read.</source>
        <translation>The workbook holds more than %L1 cells; it is not read.</translation>
    </message>
    <message>
        <source>formulas</source>
        <translation>formulas</translation>
    </message>
    <message>
        <source>number and date formats</source>
        <translation>number and date formats</translation>
    </message>
    <message>
        <source>fonts, fills, borders or alignment</source>
        <translation>fonts, fills, borders or alignment</translation>
    </message>
    <message>
        <source>column widths</source>
        <translation>column widths</translation>
    </message>
    <message>
        <source>pictures, charts or comments</source>
        <translation>pictures, charts or comments</translation>
    </message>
    <message>
        <source>chart or macro sheets</source>
        <translation>chart or macro sheets</translation>
    </message>
    <message>
        <source>named ranges</source>
        <translation>named ranges</translation>
    </message>
    <message>
        <source>conditional formats, validation or links</source>
        <translation>conditional formats, validation or links</translation>
    </message>
    <message>
        <source>The workbook made does not read back: %1</source>
        <translation>The workbook made does not read back: %1</translation>
    </message>
    <message>
        <source>The workbook made does not read back as it was given; nothing was written.</source>
        <translation>The workbook made does not read back as it was given; nothing was written.</translation>
    </message>
    <message>
        <source>The workbook is of an older format than 97-2003 and cannot be read; save it again as a 97-2003 or .xlsx workbook.</source>
        <translation>The workbook is of an older format than 97-2003 and cannot be read; save it again as a 97-2003 or .xlsx workbook.</translation>
    </message>
    <message>
        <source>The workbook is protected by a password and cannot be read.</source>
        <translation>The workbook is protected by a password and cannot be read.</translation>
    </message>
    <message>
        <source>The workbook&apos;s shared texts are damaged.</source>
        <translation>The workbook&apos;s shared texts are damaged.</translation>
    </message>
    <message>
        <source>The sheet %1 holds a damaged cell.</source>
        <translation>The sheet %1 holds a damaged cell.</translation>
    </message>
    <message>
        <source>The sheet %1 has cells beyond row %L2 or column %L3; no sheet that large is read.</source>
        <translation>The sheet %1 has cells beyond row %L2 or column %L3; no sheet that large is read.</translation>
    </message>
    <message>
        <source>The reading of the workbook was cancelled.</source>
        <translation>The reading of the workbook was cancelled.</translation>
    </message>
    <message>
        <source>The file cannot be written: %1. The file already there was kept as it was.</source>
        <translation>The file cannot be written: %1. The file already there was kept as it was.</translation>
    </message>
    <message>
        <source>sheet or workbook protection</source>
        <translation>sheet or workbook protection</translation>
    </message>
    <message>
        <source>tab colours</source>
        <translation>tab colours</translation>
    </message>
    <message>
        <source>document properties</source>
        <translation>document properties</translation>
    </message>
</context>
<context>
    <name>WorkbookOpening</name>
    <message>
        <source>Reading the workbook %1 ...</source>
        <translation>Reading the workbook %1 ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Reading</translation>
    </message>
</context>
</TS>
