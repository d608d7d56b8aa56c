<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Norvane version %1</source>
        <comment>The window's caption; %1 is the program's version.</comment>
        <translation>Norvane 版本 %1</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>View</source>
        <comment>Opens the card's web page.</comment>
        <translation>查看</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Double Click to change Network Settings</source>
        <translation>双击以更改网络设置</translation>
    </message>
    <message>
        <source>&amp;Commission Cards…</source>
        <comment>The grid's menu; &quot;&amp;&quot; marks the access key.</comment>
        <translation>调试通信卡(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Save List…</source>
        <translation>保存列表(&amp;S)…</translation>
    </message>
    <message>
        <source>Comm&amp;ission Cards…</source>
        <comment>The title bar's system menu: an access key that its own commands (Restore, Move, Size, Minimize, Maximize, Close) leave free in this language.</comment>
        <translation>调试通信卡(&amp;I)…</translation>
    </message>
    <message>
        <source>Save &amp;List…</source>
        <comment>The title bar's system menu: an access key that its own commands (Restore, Move, Size, Minimize, Maximize, Close) leave free in this language.</comment>
        <translation>保存列表(&amp;L)…</translation>
    </message>
    <message>
        <source>The list could not be written to %1</source>
        <comment>%1: the file chosen.</comment>
        <translation>无法将列表写入 %1</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>复制(&amp;O)</translation>
    </message>
    <message>
        <source>Browser Error</source>
        <translation>浏览器错误</translation>
    </message>
    <message>
        <source>A system error occured.  The system may be busy.
Try openning the web page again, if this error occurs again
verify that the IP Address is accessable from your computer.  </source>
        <translation>发生系统错误。系统可能正忙。
请再次尝试打开网页。如果此错误再次出现，
请确认从您的计算机可以访问该 IP 地址。</translation>
    </message>
    <message>
        <source>IP</source>
        <comment>Grid column: the IP address.</comment>
        <translation>IP</translation>
    </message>
    <message>
        <source>SN</source>
        <comment>Grid column: the subnet mask.</comment>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>GW</source>
        <comment>Grid column: the default gateway.</comment>
        <translation>网关</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Save List</source>
        <comment>The file box's title.</comment>
        <translation>保存列表</translation>
    </message>
    <message>
        <source>CSV</source>
        <comment>A kind of file in the file box; its patterns follow in brackets.</comment>
        <translation>CSV 文件</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>所有文件</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <source>Configure IP Address</source>
        <translation>配置 IP 地址</translation>
    </message>
    <message>
        <source>Cannot Send Setting</source>
        <translation>无法发送设置</translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation>MAC 地址：</translation>
    </message>
    <message>
        <source>Ethernet Configuration</source>
        <translation>以太网配置</translation>
    </message>
    <message>
        <source>Set</source>
        <comment>Sends the settings to the card.</comment>
        <translation>设置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>IP Address: </source>
        <translation>IP 地址：</translation>
    </message>
    <message>
        <source>Subnet Mask:</source>
        <translation>子网掩码：</translation>
    </message>
    <message>
        <source>Default Gateway:</source>
        <translation>默认网关：</translation>
    </message>
    <message>
        <source>Primary DNS:</source>
        <translation>首选 DNS：</translation>
    </message>
    <message>
        <source>Secondary DNS:</source>
        <translation>备用 DNS：</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>主机名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>新密码：</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>更改密码</translation>
    </message>
    <message>
        <source>On</source>
        <comment>DHCP on.</comment>
        <translation>启用</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>DHCP off.</comment>
        <translation>禁用</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Norvane Help</source>
        <translation>Norvane 帮助</translation>
    </message>
    <message>
        <source>Norvane</source>
        <translation>Norvane</translation>
    </message>
    <message>
        <source>This software is used to configure the Tarvelle Ostrum and Tarvelle Voltmere Ethernet communication cards.</source>
        <translation>本软件用于配置 Tarvelle Ostrum 和 Tarvelle Voltmere 以太网通信卡。</translation>
    </message>
    <message>
        <source>Using Norvane</source>
        <translation>使用 Norvane</translation>
    </message>
    <message>
        <source>When the program is started, it will scan your network for any device using an Anybus Ethernet card. Each device can be identified by its MAC Address. By double-clicking on one of the devices, you will bring up a window that will allow you to change the network details ( IP address, Subnet Mask, etc...) so that the device will work properly with your network.</source>
        <translation>程序启动时，会在网络中扫描所有使用 Anybus 以太网卡的设备。每台设备都可以通过其 MAC 地址识别。双击其中一台设备，将打开一个窗口，您可以在其中更改网络设置（IP 地址、子网掩码等），使设备在您的网络中正常工作。</translation>
    </message>
    <message>
        <source>It is recommended to turn DHCP off so that the address does not change when the unit is powered down.</source>
        <translation>建议关闭 DHCP，以免设备断电后地址发生变化。</translation>
    </message>
    <message>
        <source>Tarvelle Ostrum</source>
        <translation>Tarvelle Ostrum</translation>
    </message>
    <message>
        <source>Tel: 555-0147</source>
        <translation>电话：555-0147</translation>
    </message>
</context>
<context>
    <name>CommissionWindow</name>
    <message>
        <source>Commission Cards</source>
        <translation>调试通信卡</translation>
    </message>
    <message>
        <source>F&amp;irst address</source>
        <comment>&quot;&amp;&quot; marks the access key; each must be unique in the window.</comment>
        <translation>起始地址(&amp;I)</translation>
    </message>
    <message>
        <source>Ste&amp;p</source>
        <translation>步长(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Mask</source>
        <translation>掩码(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Gateway</source>
        <translation>网关(&amp;G)</translation>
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
        <translation>主机名(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;DHCP</source>
        <translation>&amp;DHCP</translation>
    </message>
    <message>
        <source>&amp;Fill</source>
        <translation>填充(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Cards</source>
        <translation>通信卡(&amp;C)</translation>
    </message>
    <message>
        <source>Passwo&amp;rd</source>
        <translation>密码(&amp;R)</translation>
    </message>
    <message>
        <source>C&amp;hange password</source>
        <translation>更改密码(&amp;H)</translation>
    </message>
    <message>
        <source>New pa&amp;ssword</source>
        <translation>新密码(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
    <message>
        <source>S&amp;top Waiting</source>
        <translation>停止等待(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Open Plan…</source>
        <translation>打开计划(&amp;O)…</translation>
    </message>
    <message>
        <source>Sa&amp;ve Plan…</source>
        <translation>保存计划(&amp;V)…</translation>
    </message>
    <message>
        <source>Assign as the&amp;y appear</source>
        <translation>出现时分配(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>监视(&amp;W)</translation>
    </message>
    <message>
        <source>Save Res&amp;ults…</source>
        <translation>保存结果(&amp;U)…</translation>
    </message>
    <message>
        <source>Stop &amp;Watching</source>
        <translation>停止监视(&amp;W)</translation>
    </message>
    <message>
        <source>Clos&amp;e</source>
        <translation>关闭(&amp;E)</translation>
    </message>
    <message>
        <source>MAC</source>
        <comment>Column heading.</comment>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Current IP</source>
        <translation>当前 IP</translation>
    </message>
    <message>
        <source>New IP</source>
        <translation>新 IP</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Host Name</source>
        <translation>主机名</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>would change</source>
        <translation>将更改</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>未更改</translation>
    </message>
    <message>
        <source>applied</source>
        <translation>已应用</translation>
    </message>
    <message>
        <source>password sent</source>
        <translation>密码已发送</translation>
    </message>
    <message>
        <source>not sent</source>
        <translation>未发送</translation>
    </message>
    <message>
        <source>still different</source>
        <translation>仍不一致</translation>
    </message>
    <message>
        <source>gone</source>
        <comment>A card's result, and what a watch says of a card no longer heard.</comment>
        <translation>已消失</translation>
    </message>
    <message>
        <source>unchecked</source>
        <translation>未核对</translation>
    </message>
    <message>
        <source>not heard yet</source>
        <translation>尚无应答</translation>
    </message>
    <message>
        <source>not sent: %1</source>
        <comment>%1 is the reason, in English.</comment>
        <translation>未发送：%1</translation>
    </message>
    <message>
        <source>%1 sent %2, reported %3</source>
        <comment>%1 is a setting's key, %2 the value sent, %3 the value the card reported.</comment>
        <translation>%1 发送 %2，报告 %3</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>answered with another new card: the order may not be the power-on order</source>
        <translation>与另一张新卡同时应答：顺序可能不是上电顺序</translation>
    </message>
    <message>
        <source>perhaps sent, not checked</source>
        <translation>可能已发送，未核对</translation>
    </message>
    <message>
        <source>sent, not checked</source>
        <translation>已发送，未核对</translation>
    </message>
    <message>
        <source>not assigned: %1</source>
        <comment>%1 is the reason, in English.</comment>
        <translation>未分配：%1</translation>
    </message>
    <message>
        <source>new</source>
        <translation>新</translation>
    </message>
    <message>
        <source>back</source>
        <translation>已返回</translation>
    </message>
    <message>
        <source>conflict: %1</source>
        <comment>%1 are the problems, in English.</comment>
        <translation>冲突：%1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <comment>%1 are the warnings, in English.</comment>
        <translation>警告：%1</translation>
    </message>
    <message>
        <source>MAC: %1, so no plan can name this card: untick it</source>
        <translation>MAC：%1，任何计划都无法指定此卡：请取消勾选</translation>
    </message>
    <message>
        <source>Tick the cards to fill first.</source>
        <translation>请先勾选要填充的通信卡。</translation>
    </message>
    <message>
        <source>First address</source>
        <translation>起始地址</translation>
    </message>
    <message>
        <source>Host names</source>
        <translation>主机名</translation>
    </message>
    <message>
        <source>First address: type the address the first ticked card gets.</source>
        <translation>起始地址：请输入第一张勾选的通信卡获得的地址。</translation>
    </message>
    <message>
        <source>Step: '%1' is not a whole number from 1</source>
        <translation>步长：“%1”不是从 1 起的整数</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>已跳过：%1</translation>
    </message>
    <message>
        <source>%1 has a password: type it in &quot;Password&quot;</source>
        <comment>%1 is the card's MAC; &quot;Password&quot; is the window's field.</comment>
        <translation>%1 设有密码：请在“密码”中输入</translation>
    </message>
    <message>
        <source>Nothing was sent.</source>
        <translation>未发送任何内容。</translation>
    </message>
    <message>
        <source>Sent %1 commands; waiting for the cards to answer</source>
        <translation>已发送 %1 条命令；正在等待通信卡应答</translation>
    </message>
    <message>
        <source>Waiting for %1</source>
        <comment>%1 are MACs.</comment>
        <translation>正在等待 %1</translation>
    </message>
    <message>
        <source>The plan cannot be read: %1. Nothing was changed.</source>
        <translation>无法读取计划：%1。未做任何更改。</translation>
    </message>
    <message>
        <source>line %1, %2: %3</source>
        <comment>%1 is the line's number, %2 where in it (in English), %3 what is wrong.</comment>
        <translation>第 %1 行，%2：%3</translation>
    </message>
    <message>
        <source>the file %1</source>
        <translation>文件%1</translation>
    </message>
    <message>
        <source>it names no card</source>
        <translation>其中没有任何通信卡</translation>
    </message>
    <message>
        <source>Not heard by the scan: %1</source>
        <translation>扫描未发现：%1</translation>
    </message>
    <message>
        <source>Mend the values shown on their rows first: the plan would not read back.</source>
        <translation>请先修正各行中显示的值：否则计划无法读回。</translation>
    </message>
    <message>
        <source>Tick the cards to plan first.</source>
        <translation>请先勾选要计划的通信卡。</translation>
    </message>
    <message>
        <source>The plan could not be written.</source>
        <translation>无法写入计划。</translation>
    </message>
    <message>
        <source>The plan was saved, but norvane-cli apply refuses it until the conflicts shown in this window are mended.</source>
        <translation>计划已保存，但在本窗口显示的冲突修正之前，norvane-cli apply 会拒绝它。</translation>
    </message>
    <message>
        <source>The results could not be written.</source>
        <translation>无法写入结果。</translation>
    </message>
    <message>
        <source>Assign as they appear hands out addresses: untick DHCP.</source>
        <translation>“出现时分配”会分配地址：请取消勾选 DHCP。</translation>
    </message>
    <message>
        <source>Assign as they appear hands out an address, mask, gateway and host name, not DNS: clear DNS 1 and DNS 2.</source>
        <translation>“出现时分配”分配地址、掩码、网关和主机名，不分配 DNS：请清空 DNS 1 和 DNS 2。</translation>
    </message>
    <message>
        <source>Assign as they appear sends no new password: untick Change password.</source>
        <translation>“出现时分配”不发送新密码：请取消勾选“更改密码”。</translation>
    </message>
    <message>
        <source>Watching: %1</source>
        <comment>%1 are the counts.</comment>
        <translation>正在监视：%1</translation>
    </message>
    <message>
        <source>Watched: %1</source>
        <comment>%1 are the counts.</comment>
        <translation>已监视：%1</translation>
    </message>
    <message>
        <source>%1 card</source>
        <translation>%1 张通信卡</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 张通信卡</translation>
    </message>
    <message>
        <source>%1 new</source>
        <translation>新增 %1</translation>
    </message>
    <message>
        <source>%1 assigned</source>
        <translation>已分配 %1</translation>
    </message>
    <message>
        <source>%1 awaited</source>
        <translation>等待中 %1</translation>
    </message>
    <message>
        <source>%1 gone</source>
        <translation>已消失 %1</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>失败 %1</translation>
    </message>
    <message>
        <source>not scanned now: %1</source>
        <comment>%1 are this computer's addresses.</comment>
        <translation>当前未扫描：%1</translation>
    </message>
    <message>
        <source>Open Plan</source>
        <comment>A file box's title.</comment>
        <translation>打开计划</translation>
    </message>
    <message>
        <source>Save Plan</source>
        <translation>保存计划</translation>
    </message>
    <message>
        <source>Save Results</source>
        <translation>保存结果</translation>
    </message>
    <message>
        <source>Plans</source>
        <comment>A kind of file in the file boxes; its patterns follow in brackets.</comment>
        <translation>计划</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>所有文件</translation>
    </message>
</context>
<context>
    <name>CommissionLibrary</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1和%2</translation>
    </message>
    <message>
        <source>card %1: %2</source>
        <translation>通信卡 %1：%2</translation>
    </message>
    <message>
        <source>%1 card</source>
        <translation>%1 张通信卡</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 张通信卡</translation>
    </message>
    <message>
        <source>%1 free address</source>
        <translation>%1 个空闲地址</translation>
    </message>
    <message>
        <source>%1 free addresses</source>
        <translation>%1 个空闲地址</translation>
    </message>
    <message>
        <source>%1 cell</source>
        <translation>%1 个单元格</translation>
    </message>
    <message>
        <source>%1 cells</source>
        <translation>%1 个单元格</translation>
    </message>
    <message>
        <source>%1 is held by %2</source>
        <comment>%1 is an address; %2 the cards (and this computer) that hold it.</comment>
        <translation>%1 已被 %2 占用</translation>
    </message>
    <message>
        <source>%1 and by this computer</source>
        <translation>%1以及本计算机</translation>
    </message>
    <message>
        <source>MAC %1 is planned again (first on line %2)</source>
        <translation>MAC %1 被重复规划（首次出现在第 %2 行）</translation>
    </message>
    <message>
        <source>no card reported MAC %1%2</source>
        <comment>%1 is the MAC; %2 is a hint in parentheses that starts with a space, or nothing.</comment>
        <translation>没有通信卡报告 MAC %1%2</translation>
    </message>
    <message>
        <source> (MACs are compared exactly: did you mean %1?)</source>
        <translation>（MAC 按原样比较：您是指 %1 吗？）</translation>
    </message>
    <message>
        <source> (cards found: %1)</source>
        <translation>（找到的通信卡：%1）</translation>
    </message>
    <message>
        <source>%1 is the network address of its mask %2</source>
        <translation>%1 是其掩码 %2 的网络地址</translation>
    </message>
    <message>
        <source>%1 is the broadcast address of its mask %2</source>
        <translation>%1 是其掩码 %2 的广播地址</translation>
    </message>
    <message>
        <source>the gateway %1 lies outside the subnet %2/%3 of %4: the card could not reach it</source>
        <translation>网关 %1 位于 %4 的子网 %2/%3 之外：通信卡无法访问它</translation>
    </message>
    <message>
        <source>%1 is outside the subnet of %2/%3, where the card was heard: this computer needs an address there to reach it</source>
        <translation>%1 不在听到该通信卡的子网 %2/%3 内：本计算机需要在那里有一个地址才能访问它</translation>
    </message>
    <message>
        <source>once the plan is applied, %1</source>
        <translation>应用计划后，%1</translation>
    </message>
    <message>
        <source>%1, and the plan leaves them as they are</source>
        <translation>%1，且计划不会改变它们</translation>
    </message>
    <message>
        <source>is empty</source>
        <comment>Follows &quot;its MAC&quot; or &quot;the value&quot;.</comment>
        <translation>为空</translation>
    </message>
    <message>
        <source>card %1 is left out of the plan: its MAC %2, so no plan can name it</source>
        <translation>通信卡 %1 未列入计划：其 MAC %2，因此任何计划都无法指定它</translation>
    </message>
    <message>
        <source>this computer's</source>
        <comment>Why an address was skipped; it follows the address.</comment>
        <translation>属于本计算机</translation>
    </message>
    <message>
        <source>the gateway</source>
        <comment>Why an address was skipped; it follows the address.</comment>
        <translation>是网关</translation>
    </message>
    <message>
        <source>a network address</source>
        <comment>Why an address was skipped; it follows the address.</comment>
        <translation>是网络地址</translation>
    </message>
    <message>
        <source>a broadcast address</source>
        <comment>Why an address was skipped; it follows the address.</comment>
        <translation>是广播地址</translation>
    </message>
    <message>
        <source>held by %1</source>
        <comment>Why an address was skipped; it follows the address. %1 is a card's MAC.</comment>
        <translation>已被 %1 占用</translation>
    </message>
    <message>
        <source>the range %1-%2 has %3 for %4</source>
        <comment>%1 and %2 are addresses; %3 &quot;N free addresses&quot;, %4 &quot;N cards&quot;.</comment>
        <translation>范围 %1-%2 只有 %3，不够 %4 使用</translation>
    </message>
    <message>
        <source>the range is used up</source>
        <translation>范围已用完</translation>
    </message>
    <message>
        <source>host name pattern: '}' at %1 closes no placeholder</source>
        <translation>主机名模式：%1 处的 '}' 没有对应的占位符</translation>
    </message>
    <message>
        <source>host name pattern: the placeholder at %1 is neither {n} nor {n:0W} (W a width from 1 to 9)</source>
        <translation>主机名模式：%1 处的占位符既不是 {n} 也不是 {n:0W}（W 为 1 到 9 的宽度）</translation>
    </message>
    <message>
        <source>host name pattern '%1' makes '%2', which %3</source>
        <translation>主机名模式 '%1' 生成 '%2'，该名称%3</translation>
    </message>
    <message>
        <source>the card's host name %1, so it cannot be sent back</source>
        <translation>该通信卡的主机名%1，因此无法将其发回</translation>
    </message>
    <message>
        <source>%1 reports a password, and none was given for it</source>
        <translation>%1 设有密码，但未为其提供密码</translation>
    </message>
    <message>
        <source>could not send from %1: %2</source>
        <translation>无法从 %1 发送：%2</translation>
    </message>
    <message>
        <source>column %1</source>
        <comment>Where in a plan; %1 is a column's number or name.</comment>
        <translation>列 %1</translation>
    </message>
    <message>
        <source>character %1</source>
        <comment>Where in a line; %1 is the character's place.</comment>
        <translation>第 %1 个字符</translation>
    </message>
    <message>
        <source>header</source>
        <translation>标题行</translation>
    </message>
    <message>
        <source>is larger than any plan of cards can be</source>
        <translation>超出了任何通信卡计划可能的大小</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>无法打开</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>no MAC: every row names its card</source>
        <translation>没有 MAC：每一行都要指定其通信卡</translation>
    </message>
    <message>
        <source>unknown column '%1' (a plan has %2)%3</source>
        <translation>未知的列 '%1'（计划的列为 %2）%3</translation>
    </message>
    <message>
        <source>; cells are separated by ','</source>
        <translation>；单元格以 ',' 分隔</translation>
    </message>
    <message>
        <source>empty: a plan starts with a header row</source>
        <translation>为空：计划以标题行开头</translation>
    </message>
    <message>
        <source>column '%1' stands twice</source>
        <translation>列 '%1' 出现了两次</translation>
    </message>
    <message>
        <source>no mac column: every row names its card</source>
        <translation>没有 mac 列：每一行都要指定其通信卡</translation>
    </message>
    <message>
        <source>%1 where the header has %2</source>
        <translation>%1，而标题行有 %2 个</translation>
    </message>
    <message>
        <source>given twice in one object</source>
        <translation>在同一对象中给出了两次</translation>
    </message>
    <message>
        <source>the value %1</source>
        <comment>%1 says why, such as &quot;contains a control character&quot;.</comment>
        <translation>该值%1</translation>
    </message>
    <message>
        <source>'%1' is neither on nor off</source>
        <translation>'%1' 既不是 on 也不是 off</translation>
    </message>
    <message>
        <source>'%1' is not a dotted-decimal IPv4 address</source>
        <translation>'%1' 不是点分十进制的 IPv4 地址</translation>
    </message>
    <message>
        <source>'%1' is not a subnet mask</source>
        <translation>'%1' 不是子网掩码</translation>
    </message>
    <message>
        <source>a quote inside a cell that does not start with one</source>
        <translation>单元格中有引号，但该单元格并非以引号开头</translation>
    </message>
    <message>
        <source>a quoted cell is never closed</source>
        <translation>带引号的单元格没有闭合</translation>
    </message>
    <message>
        <source>text after a quoted cell's closing quote%1</source>
        <translation>带引号的单元格的右引号之后还有文本%1</translation>
    </message>
    <message>
        <source>a plan in JSON is an array of objects: '[' is expected</source>
        <translation>JSON 格式的计划是一个对象数组：此处应为 '['</translation>
    </message>
    <message>
        <source>',' or ']' is expected after an object</source>
        <translation>对象之后应为 ',' 或 ']'</translation>
    </message>
    <message>
        <source>text after the array</source>
        <translation>数组之后还有文本</translation>
    </message>
    <message>
        <source>an object '{' is expected</source>
        <translation>此处应为对象 '{'</translation>
    </message>
    <message>
        <source>a member name in quotes is expected</source>
        <translation>此处应为带引号的成员名</translation>
    </message>
    <message>
        <source>':' is expected after a member name</source>
        <translation>成员名之后应为 ':'</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; must be a string or null</source>
        <translation>&quot;%1&quot; 的值必须是字符串或 null</translation>
    </message>
    <message>
        <source>',' or '}' is expected after a member</source>
        <translation>成员之后应为 ',' 或 '}'</translation>
    </message>
    <message>
        <source>a string is never closed</source>
        <translation>字符串没有闭合</translation>
    </message>
    <message>
        <source>a control character inside a string</source>
        <translation>字符串中有控制字符</translation>
    </message>
    <message>
        <source>an unknown escape in a string</source>
        <translation>字符串中有未知的转义序列</translation>
    </message>
    <message>
        <source>a low surrogate without its high one</source>
        <translation>低位代理项缺少对应的高位代理项</translation>
    </message>
    <message>
        <source>a high surrogate without its low one</source>
        <translation>高位代理项缺少对应的低位代理项</translation>
    </message>
    <message>
        <source>\u must be followed by four hex digits</source>
        <translation>\u 之后必须跟四位十六进制数字</translation>
    </message>
    <message>
        <source>contains ';', which separates the command's fields</source>
        <translation>包含 ';'，它用于分隔命令的字段</translation>
    </message>
    <message>
        <source>contains a character outside 7-bit ASCII, which would reach the card as '?'</source>
        <translation>包含 7 位 ASCII 以外的字符，它到达通信卡时会变成 '?'</translation>
    </message>
    <message>
        <source>contains a control character</source>
        <comment>Follows a subject such as &quot;the value&quot; or &quot;its MAC&quot;.</comment>
        <translation>包含控制字符</translation>
    </message>
    <message>
        <source>starts or ends with a space, which the card's reply would not show</source>
        <translation>以空格开头或结尾，而通信卡的回复不会显示它</translation>
    </message>
    <message>
        <source>is %1 characters long, and a card keeps %2 at most</source>
        <translation>长 %1 个字符，而通信卡最多保留 %2 个</translation>
    </message>
</context>
<context>
    <name>UnsendableSetting</name>
    <message>
        <source>Character %1 of the %2, %3, is %4.</source>
        <comment>%1: the position; %2: the field (below); %3: the character and its code; %4: what is wrong with it (below).</comment>
        <translation>%2的第 %1 个字符 %3%4。</translation>
    </message>
    <message>
        <source>Character %1 of the %2 is %3.</source>
        <comment>%1: the position; %2: the field (below); %3: what is wrong with it (below).</comment>
        <translation>%2的第 %1 个字符%3。</translation>
    </message>
    <message>
        <source>The host name is %1 characters long, and a card keeps %2 at most.</source>
        <translation>主机名长 %1 个字符，而通信卡最多保存 %2 个字符。</translation>
    </message>
    <message>
        <source>Nothing has been sent.</source>
        <translation>未发送任何内容。</translation>
    </message>
    <message>
        <source>host name</source>
        <comment>The field, as it stands in &quot;Character %1 of the %2&quot;.</comment>
        <translation>主机名</translation>
    </message>
    <message>
        <source>password</source>
        <comment>The field, as it stands in &quot;Character %1 of the %2&quot;.</comment>
        <translation>密码</translation>
    </message>
    <message>
        <source>new password</source>
        <comment>The field, as it stands in &quot;Character %1 of the %2&quot;.</comment>
        <translation>新密码</translation>
    </message>
    <message>
        <source>a semicolon, which would end the field early in the command</source>
        <comment>What is wrong with the character, as it stands after &quot;is&quot;.</comment>
        <translation>是分号，会使该字段在命令中提前结束</translation>
    </message>
    <message>
        <source>outside 7-bit ASCII and would reach the card as &quot;?&quot;</source>
        <comment>What is wrong with the character, as it stands after &quot;is&quot;.</comment>
        <translation>超出 7 位 ASCII 范围，到达通信卡时会变成“?”</translation>
    </message>
    <message>
        <source>a control character, which cannot be sent to the card</source>
        <comment>What is wrong with the character, as it stands after &quot;is&quot;.</comment>
        <translation>是控制字符，无法发送到通信卡</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>Cards found</source>
        <comment>The main window's grid.</comment>
        <translation>已找到的通信卡</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>The Commission Cards window's status line.</comment>
        <translation>状态</translation>
    </message>
    <message>
        <source>Included</source>
        <comment>The heading of the Commission Cards list's tick column.</comment>
        <translation>已包含</translation>
    </message>
    <message>
        <source>ticked</source>
        <translation>已勾选</translation>
    </message>
    <message>
        <source>not ticked</source>
        <translation>未勾选</translation>
    </message>
    <message>
        <source>%1, part %2 of %3</source>
        <comment>One box of an address entry: %1 the entry's name, %2 the box's number, %3 the number of boxes.</comment>
        <translation>%1，第 %2 部分，共 %3 部分</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <comment>A spin edit: %1 its name, %2 its unit.</comment>
        <translation>%1，单位：%2</translation>
    </message>
    <message>
        <source>in %1</source>
        <comment>A spin edit without a name: %1 its unit.</comment>
        <translation>单位：%1</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>A spin edit's arrow button.</comment>
        <translation>向上</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>A spin edit's arrow button.</comment>
        <translation>向下</translation>
    </message>
</context>
</TS>
