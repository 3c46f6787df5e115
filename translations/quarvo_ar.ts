<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Installation Problem</source>
        <translation>مشكلة في التثبيت</translation>
    </message>
    <message>
        <source>Quarvo Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>لا يمكن تشغيل Quarvo Player لأنه تعذّر تحميل مكوّن الفيديو الخاص به (libmpv).</translation>
    </message>
    <message>
        <source>Please reinstall Quarvo Player.</source>
        <translation>يرجى إعادة تثبيت Quarvo Player.</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>البحث في الدفقات...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>قوائم التشغيل</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>فتح دفق</translation>
    </message>
    <message>
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>التكوين</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>استيراد التكوين</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>تصدير التكوين</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>مشغّل جديد</translation>
    </message>
    <message>
        <source>Open another independent player window</source>
        <translation>فتح نافذة مشغّل أخرى مستقلة</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F)</source>
        <translation>تبديل ملء الشاشة (F11/F)</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>صورة داخل صورة (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>العرض المتعدد (M)</translation>
    </message>
    <message>
        <source>Restore Last Multi-View</source>
        <translation>استعادة آخر عرض متعدد</translation>
    </message>
    <message>
        <source>View Playlists</source>
        <translation>عرض قوائم التشغيل</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>عرض المفضلة</translation>
    </message>
    <message>
        <source>View Watch Later</source>
        <translation>عرض قائمة المشاهدة لاحقًا</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>الدفقات الأخيرة</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>معلومات الدفق</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>دليل البرامج</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>دليل البرامج الشامل</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>الوضع الفاتح</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>الوضع الداكن</translation>
    </message>
    <message>
        <source>Show Recording Indicator</source>
        <translation>إظهار مؤشر التسجيل</translation>
    </message>
    <message>
        <source>Show Floating Player Toolbar</source>
        <translation>إظهار شريط أدوات المشغّل العائم</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>فيديو</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>صوت</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>التسجيل</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>بدء التسجيل</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>تسجيل الدفقات تلقائيًا</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>فتح مجلد التسجيلات</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>فتح مجلد لقطات الشاشة</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>تسجيل بزمن انتقال منخفض</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>تسجيل مع تخزين مؤقت</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>View Help (F1)</source>
        <translation>عرض التعليمات (F1)</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>إرسال ملاحظات</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>المشاهدة لاحقًا</translation>
    </message>
    <message>
        <source>View Series</source>
        <translation>عرض المسلسل</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>مشاهدة</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>فرز</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>إعادة تحميل قائمة التشغيل</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>ملفات JSON (*.json);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>فشل التصدير</translation>
    </message>
    <message>
        <source>Could not export configuration:</source>
        <translation>تعذّر تصدير التكوين:</translation>
    </message>
    <message>
        <source>Configuration exported to:</source>
        <translation>تم تصدير التكوين إلى:</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>فشل الاستيراد</translation>
    </message>
    <message>
        <source>Could not import configuration:</source>
        <translation>تعذّر استيراد التكوين:</translation>
    </message>
    <message>
        <source>Config file must contain a JSON object.</source>
        <translation>يجب أن يحتوي ملف التكوين على كائن JSON.</translation>
    </message>
    <message>
        <source>Configuration imported successfully.</source>
        <translation>تم استيراد التكوين بنجاح.</translation>
    </message>
    <message>
        <source>Config Save Failed</source>
        <translation>فشل حفظ التكوين</translation>
    </message>
    <message>
        <source>Could not save settings to:</source>
        <translation>تعذّر حفظ الإعدادات في:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>السبب:</translation>
    </message>
    <message>
        <source>Favorites/recents may not persist until this is fixed.</source>
        <translation>قد لا تُحفظ المفضلة والعناصر الأخيرة حتى يتم إصلاح ذلك.</translation>
    </message>
    <message>
        <source>Passwords Kept for This Session Only</source>
        <translation>كلمات المرور محفوظة لهذه الجلسة فقط</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not be used:</source>
        <translation>تعذّر استخدام مخزن بيانات الاعتماد في النظام:</translation>
    </message>
    <message>
        <source>Account and proxy passwords stay available until the player closes, but they are not saved. They are never written to the settings file in clear text. The parental PIN is kept in the settings file in a one-way form only; a PIN that the credential store kept cannot be read until the store is back, and protected categories stay locked meanwhile.</source>
        <translation>تبقى كلمات مرور الحسابات والوكيل متاحة حتى إغلاق المشغّل، لكنها لا تُحفظ. ولا تُكتب أبدًا في ملف الإعدادات كنص واضح. يُحفظ رمز PIN للرقابة الأبوية في ملف الإعدادات بصيغة أحادية الاتجاه فقط؛ ولا يمكن قراءة رمز PIN احتفظ به مخزن بيانات الاعتماد حتى يعود المخزن، وتبقى الفئات المحمية مقفلة إلى ذلك الحين.</translation>
    </message>
    <message>
        <source>It is a link to %1, which does not exist.</source>
        <translation>إنه رابط إلى %1، وهو غير موجود.</translation>
    </message>
    <message>
        <source>It does not hold a settings object.</source>
        <translation>لا يحتوي على كائن إعدادات.</translation>
    </message>
    <message>
        <source>The settings file could not be read:</source>
        <translation>تعذّرت قراءة ملف الإعدادات:</translation>
    </message>
    <message>
        <source>The damaged file was kept as:</source>
        <translation>تم الاحتفاظ بالملف التالف باسم:</translation>
    </message>
    <message>
        <source>The damaged file could not be copied aside, so it stays in place and is not overwritten until a copy can be made:</source>
        <translation>تعذّر نسخ الملف التالف جانبًا، لذا يبقى في مكانه ولن يُستبدل حتى يمكن عمل نسخة منه:</translation>
    </message>
    <message>
        <source>The file stays in place and is not overwritten.</source>
        <translation>يبقى الملف في مكانه ولن يُستبدل.</translation>
    </message>
    <message>
        <source>The player started with the settings it could recover and default values for the rest.</source>
        <translation>بدأ المشغّل بالإعدادات التي أمكن استردادها وبالقيم الافتراضية لبقية الإعدادات.</translation>
    </message>
    <message>
        <source>Settings Could Not Be Read</source>
        <translation>تعذّرت قراءة الإعدادات</translation>
    </message>
    <message>
        <source>Could not open a new player window:</source>
        <translation>تعذّر فتح نافذة مشغّل جديدة:</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>دفق</translation>
    </message>
    <message>
        <source>Playlist Not Found</source>
        <translation>لم يُعثر على قائمة التشغيل</translation>
    </message>
    <message>
        <source>The last loaded playlist has been removed. Please select a new playlist from Manage Playlists.</source>
        <translation>تمت إزالة آخر قائمة تشغيل محمّلة. يرجى اختيار قائمة تشغيل جديدة من «إدارة قوائم التشغيل».</translation>
    </message>
    <message>
        <source>No active stream in selected cell.</source>
        <translation>لا يوجد دفق نشط في الخلية المحددة.</translation>
    </message>
    <message>
        <source>No active stream.</source>
        <translation>لا يوجد دفق نشط.</translation>
    </message>
    <message>
        <source>A new version is available: {v}. You are running {c}.</source>
        <translation>يتوفر إصدار جديد: {v}. الإصدار الحالي لديك: {c}.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>It is not a regular file (a device, a pipe or a folder).</source>
        <translation>ليس ملفًا عاديًا (جهاز أو أنبوب أو مجلد).</translation>
    </message>
    <message>
        <source>It is larger than %1 MiB, far more than any settings file holds.</source>
        <translation>حجمه أكبر من %1 ميبيبايت، وهو أكثر بكثير مما يحتويه أي ملف إعدادات.</translation>
    </message>
</context>
<context>
    <name>PiPWindow</name>
    <message>
        <source>Close PiP (return to main window)</source>
        <translation>إغلاق صورة داخل صورة (العودة إلى النافذة الرئيسية)</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>صورة داخل صورة</translation>
    </message>
</context>
<context>
    <name>cleanup::Cleanup</name>
    <message>
        <source>This will permanently delete your Quarvo screenshots and video recordings.</source>
        <translation>سيؤدي هذا إلى حذف لقطات الشاشة وتسجيلات الفيديو الخاصة بـ Quarvo نهائيًا.</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>لا يمكن التراجع عن هذا الإجراء.</translation>
    </message>
    <message>
        <source>Clear Icon Cache</source>
        <translation>مسح ذاكرة التخزين المؤقت للأيقونات</translation>
    </message>
    <message>
        <source>This will delete all cached channel logos. Continue?</source>
        <translation>سيؤدي هذا إلى حذف جميع شعارات القنوات المخزّنة مؤقتًا. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>تمت العملية بنجاح</translation>
    </message>
    <message>
        <source>Icon cache cleared successfully.</source>
        <translation>تم مسح ذاكرة التخزين المؤقت للأيقونات بنجاح.</translation>
    </message>
    <message>
        <source>Playlist History</source>
        <translation>سجل قوائم التشغيل</translation>
    </message>
    <message>
        <source>Recent Channels</source>
        <translation>القنوات الأخيرة</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>المشاهدة لاحقًا</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>الفئات المفضلة</translation>
    </message>
    <message>
        <source>Resume Positions</source>
        <translation>مواضع الاستئناف</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>تنظيف</translation>
    </message>
    <message>
        <source>View storage per section and clear selectively.</source>
        <translation>اعرض مساحة التخزين المستخدمة لكل قسم وامسحها بشكل انتقائي.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Channel Logo Cache</source>
        <translation>ذاكرة التخزين المؤقت لشعارات القنوات</translation>
    </message>
    <message>
        <source>TV Guide Cache</source>
        <translation>ذاكرة التخزين المؤقت لدليل البرامج</translation>
    </message>
    <message>
        <source>Playlist Cache</source>
        <translation>ذاكرة التخزين المؤقت لقوائم التشغيل</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>التسجيلات</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>لقطات الشاشة</translation>
    </message>
    <message>
        <source>Clean Up All</source>
        <translation>تنظيف الكل</translation>
    </message>
    <message>
        <source>Are you sure you want to clean up all listed items?</source>
        <translation>هل أنت متأكد من أنك تريد تنظيف جميع العناصر المدرجة؟</translation>
    </message>
    <message>
        <source>This will delete your Quarvo screenshots and video recordings.</source>
        <translation>سيؤدي هذا إلى حذف لقطات الشاشة وتسجيلات الفيديو الخاصة بـ Quarvo.</translation>
    </message>
    <message>
        <source>This will not delete your saved playlists.</source>
        <translation>لن يؤدي هذا إلى حذف قوائم التشغيل المحفوظة.</translation>
    </message>
</context>
<context>
    <name>controls::Controls</name>
    <message>
        <source>Screenshot failed</source>
        <translation>فشل التقاط لقطة الشاشة</translation>
    </message>
    <message>
        <source>Screenshot saved to %s</source>
        <translation>تم حفظ لقطة الشاشة في %s</translation>
    </message>
    <message>
        <source>Deinterlace On</source>
        <translation>إزالة التشابك: مفعّلة</translation>
    </message>
    <message>
        <source>Deinterlace Off</source>
        <translation>إزالة التشابك: معطّلة</translation>
    </message>
    <message>
        <source>Extrastereo On</source>
        <translation>Extrastereo: مفعّل</translation>
    </message>
    <message>
        <source>Extrastereo Off</source>
        <translation>Extrastereo: معطّل</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>تعطيل الترجمة</translation>
    </message>
    <message>
        <source>No video tracks</source>
        <translation>لا توجد مسارات فيديو</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>لا توجد مسارات صوت</translation>
    </message>
    <message>
        <source>No subtitle tracks</source>
        <translation>لا توجد مسارات ترجمة</translation>
    </message>
    <message>
        <source>No subtitle tracks available</source>
        <translation>لا تتوفر مسارات ترجمة</translation>
    </message>
    <message>
        <source>No audio tracks available</source>
        <translation>لا تتوفر مسارات صوت</translation>
    </message>
    <message>
        <source>Audio: None</source>
        <translation>الصوت: لا شيء</translation>
    </message>
    <message>
        <source>Video: None</source>
        <translation>الفيديو: لا شيء</translation>
    </message>
    <message>
        <source>Video track {n}</source>
        <translation>مسار الفيديو {n}</translation>
    </message>
    <message>
        <source>Audio track {n}</source>
        <translation>مسار الصوت {n}</translation>
    </message>
    <message>
        <source>Video: %s</source>
        <translation>الفيديو: %s</translation>
    </message>
    <message>
        <source>Audio: %s</source>
        <translation>الصوت: %s</translation>
    </message>
    <message>
        <source>Subtitles: None</source>
        <translation>الترجمة: لا شيء</translation>
    </message>
    <message>
        <source>Subtitles: %s</source>
        <translation>الترجمة: %s</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Volume: %d%%</source>
        <translation>مستوى الصوت: %d%%</translation>
    </message>
</context>
<context>
    <name>epg::Guide</name>
    <message>
        <source>TV Guide</source>
        <translation>دليل البرامج</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>لم يُعثر على قائمة التشغيل.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this playlist.</source>
        <translation>لم يُضبط عنوان URL لدليل البرامج لقائمة التشغيل هذه.</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>لم يُعثر على الحساب.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this account.</source>
        <translation>لم يُضبط عنوان URL لدليل البرامج لهذا الحساب.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>مباشر</translation>
    </message>
    <message>
        <source>EPG is only available for live Xtream API streams.</source>
        <translation>يتوفر EPG فقط لدفقات Xtream API المباشرة.</translation>
    </message>
    <message>
        <source>No cached TV guide entries for this channel. Update the TV guide from Manage Playlists to refresh the cache.</source>
        <translation>لا توجد إدخالات مخزّنة مؤقتًا في دليل البرامج لهذه القناة. حدّث دليل البرامج من «إدارة قوائم التشغيل» لتحديث الذاكرة المؤقتة.</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(بدون عنوان)</translation>
    </message>
    <message>
        <source>1 programme (cached)</source>
        <translation>برنامج واحد (مخزّن مؤقتًا)</translation>
    </message>
    <message>
        <source>{n} programmes (cached)</source>
        <translation>عدد البرامج: {n} (مخزّنة مؤقتًا)</translation>
    </message>
    <message>
        <source>1 programme (from the server)</source>
        <translation>برنامج واحد (من الخادم)</translation>
    </message>
    <message>
        <source>{n} programmes (from the server)</source>
        <translation>عدد البرامج: {n} (من الخادم)</translation>
    </message>
    <message>
        <source>TV Guide - {channel}</source>
        <translation>دليل البرامج - {channel}</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>القناة</translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation>يُعرض الآن</translation>
    </message>
    <message>
        <source>The TV guide of the account &quot;%1&quot; could not be updated.

%2</source>
        <translation>تعذّر تحديث دليل البرامج للحساب &quot;%1&quot;.

%2</translation>
    </message>
    <message>
        <source>The TV guide of the playlist &quot;%1&quot; could not be updated.

%2</source>
        <translation>تعذّر تحديث دليل البرامج لقائمة التشغيل &quot;%1&quot;.

%2</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Quarvo Player Help</source>
        <translation>تعليمات Quarvo Player</translation>
    </message>
    <message>
        <source>A comprehensive guide to all features</source>
        <translation>دليل شامل لجميع الميزات</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>بدء الاستخدام</translation>
    </message>
    <message>
        <source>Adding Playlists</source>
        <translation>إضافة قوائم التشغيل</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>قوائم التشغيل</translation>
    </message>
    <message>
        <source>Opens the Playlist Manager where you can add M3U playlists (URL or local file) and Xtream API accounts.</source>
        <translation>يفتح مدير قوائم التشغيل حيث يمكنك إضافة قوائم تشغيل M3U (عنوان URL أو ملف محلي) وحسابات Xtream API.</translation>
    </message>
    <message>
        <source>M3U Playlist</source>
        <translation>قائمة تشغيل M3U</translation>
    </message>
    <message>
        <source>Enter a URL or browse for a local .m3u/.m3u8 file. Give it a friendly name.</source>
        <translation>أدخل عنوان URL أو استعرض للوصول إلى ملف ‎.m3u/.m3u8 محلي، ثم امنحه اسمًا مألوفًا.</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Enter the server URL, username, and password. The player will auto-detect Live TV, Movies, and Series categories.</source>
        <translation>أدخل عنوان URL للخادم واسم المستخدم وكلمة المرور. سيكتشف المشغّل فئات البث المباشر والأفلام والمسلسلات تلقائيًا.</translation>
    </message>
    <message>
        <source>Drag &amp; Drop</source>
        <translation>السحب والإفلات</translation>
    </message>
    <message>
        <source>Drop .m3u files or URLs directly onto the window to load them instantly.</source>
        <translation>أفلت ملفات ‎.m3u أو عناوين URL مباشرة على النافذة لتحميلها فورًا.</translation>
    </message>
    <message>
        <source>Quick Play</source>
        <translation>تشغيل سريع</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>فتح دفق</translation>
    </message>
    <message>
        <source>Play any URL or local media file immediately without saving to your playlist library.</source>
        <translation>شغّل أي عنوان URL أو ملف وسائط محلي فورًا دون حفظه في مكتبة قوائم التشغيل.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Quickly reopen recently loaded playlists and Xtream API accounts.</source>
        <translation>أعد فتح قوائم التشغيل وحسابات Xtream API المحمّلة مؤخرًا بسرعة.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>التنقل</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>الشريط الجانبي</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>الفئات</translation>
    </message>
    <message>
        <source>Click a category to see its channels/streams.</source>
        <translation>انقر على فئة لعرض قنواتها/دفقاتها.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>البحث</translation>
    </message>
    <message>
        <source>Type in the search box to filter. For regular playlists, choose to search All, Categories only, or Channels only.</source>
        <translation>اكتب في مربع البحث للتصفية. في قوائم التشغيل العادية، يمكنك اختيار البحث في الكل أو في الفئات فقط أو في القنوات فقط.</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>الفرز</translation>
    </message>
    <message>
        <source>Click the Sort button to order by Playlist Order, A-Z, Z-A, or Natural sorting (handles numbers properly).</source>
        <translation>انقر على الزر «فرز» للترتيب حسب ترتيب قائمة التشغيل أو أ-ي أو ي-أ أو الترتيب الطبيعي (يعالج الأرقام بشكل صحيح).</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Click the Back button or press Backspace to return to the previous view.</source>
        <translation>انقر على الزر «رجوع» أو اضغط Backspace للعودة إلى العرض السابق.</translation>
    </message>
    <message>
        <source>Xtream API Navigation</source>
        <translation>التنقل في Xtream API</translation>
    </message>
    <message>
        <source>Root View</source>
        <translation>العرض الرئيسي</translation>
    </message>
    <message>
        <source>Shows Live TV, Movies, Series, plus any favorite categories you&apos;ve starred.</source>
        <translation>يعرض البث المباشر والأفلام والمسلسلات، إضافة إلى أي فئات مفضلة ميّزتها بنجمة.</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>البث المباشر</translation>
    </message>
    <message>
        <source>Browse categories, then channels. EPG data shows current/next programs when available.</source>
        <translation>تصفّح الفئات ثم القنوات. تعرض بيانات EPG البرامج الحالية/التالية عند توفرها.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>الأفلام</translation>
    </message>
    <message>
        <source>Browse by category, click a movie to see details (poster, description, cast), then Watch.</source>
        <translation>تصفّح حسب الفئة، وانقر على فيلم لعرض تفاصيله (الملصق والوصف وطاقم التمثيل)، ثم انقر على «مشاهدة».</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>المسلسلات</translation>
    </message>
    <message>
        <source>Browse by category, select a series to see seasons, then episodes.</source>
        <translation>تصفّح حسب الفئة، واختر مسلسلًا لعرض مواسمه، ثم حلقاته.</translation>
    </message>
    <message>
        <source>Playback Controls</source>
        <translation>عناصر التحكم في التشغيل</translation>
    </message>
    <message>
        <source>Play Menu / Keyboard Shortcuts</source>
        <translation>القائمة «تشغيل» / اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>تشغيل / إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Frame Step Forward</source>
        <translation>التقدم إطارًا واحدًا</translation>
    </message>
    <message>
        <source>. (period)</source>
        <translation>. (نقطة)</translation>
    </message>
    <message>
        <source>Frame Step Backward</source>
        <translation>الرجوع إطارًا واحدًا</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (فاصلة)</translation>
    </message>
    <message>
        <source>Seek -1 / +1 minute</source>
        <translation>الانتقال -1 / +1 دقيقة</translation>
    </message>
    <message>
        <source>Seek -10 / +10 minutes</source>
        <translation>الانتقال -10 / +10 دقائق</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>القناة السابقة</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>القناة التالية</translation>
    </message>
    <message>
        <source>Speed Control</source>
        <translation>التحكم في السرعة</translation>
    </message>
    <message>
        <source>Play menu Speed submenu offers 0.25x, 0.5x, 0.75x, 1x (normal), 1.25x, 1.5x, 1.75x speeds.</source>
        <translation>توفر القائمة الفرعية «السرعة» في القائمة «تشغيل» السرعات 0.25x و0.5x و0.75x و1x (عادية) و1.25x و1.5x و1.75x.</translation>
    </message>
    <message>
        <source>Floating Toolbar</source>
        <translation>شريط الأدوات العائم</translation>
    </message>
    <message>
        <source>Hover near the bottom of the video to reveal playback controls.</source>
        <translation>مرّر المؤشر بالقرب من أسفل الفيديو لإظهار عناصر التحكم في التشغيل.</translation>
    </message>
    <message>
        <source>Includes: Play/Pause, Stop, Record toggle, Mute, Volume slider, Fullscreen, Screenshot, Audio track, Subtitle track, Previous/Next channel.</source>
        <translation>يتضمن: تشغيل/إيقاف مؤقت، وإيقاف، وتبديل التسجيل، وكتم الصوت، وشريط تمرير مستوى الصوت، وملء الشاشة، ولقطة شاشة، ومسار الصوت، ومسار الترجمة، والقناة السابقة/التالية.</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>إعدادات الفيديو</translation>
    </message>
    <message>
        <source>Video Menu</source>
        <translation>القائمة «فيديو»</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>المسار</translation>
    </message>
    <message>
        <source>Select video track if multiple are available.</source>
        <translation>حدّد مسار الفيديو إذا توفر أكثر من مسار.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>لقطة شاشة</translation>
    </message>
    <message>
        <source>Capture current frame (saved to Screenshots folder).</source>
        <translation>التقاط الإطار الحالي (يُحفظ في مجلد لقطات الشاشة).</translation>
    </message>
    <message>
        <source>Video Filters</source>
        <translation>مرشحات الفيديو</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>إزالة التشابك</translation>
    </message>
    <message>
        <source>Removes interlacing artifacts (enabled by default for IPTV).</source>
        <translation>يزيل تشوهات التشابك (مفعّل افتراضيًا لبث IPTV).</translation>
    </message>
    <message>
        <source>Postprocessing</source>
        <translation>المعالجة اللاحقة</translation>
    </message>
    <message>
        <source>General video quality enhancement.</source>
        <translation>تحسين عام لجودة الفيديو.</translation>
    </message>
    <message>
        <source>Deblock</source>
        <translation>إزالة التكتل</translation>
    </message>
    <message>
        <source>Reduces blocking artifacts from compression.</source>
        <translation>يقلل تشوهات التكتل الناتجة عن الضغط.</translation>
    </message>
    <message>
        <source>Dering</source>
        <translation>إزالة التموج</translation>
    </message>
    <message>
        <source>Reduces ringing artifacts around edges.</source>
        <translation>يقلل تشوهات التموج حول الحواف.</translation>
    </message>
    <message>
        <source>Debanding (gradfun)</source>
        <translation>إزالة التدرج المتقطع (gradfun)</translation>
    </message>
    <message>
        <source>Smooths color banding in gradients.</source>
        <translation>ينعّم تقطّع الألوان في التدرجات.</translation>
    </message>
    <message>
        <source>Add noise</source>
        <translation>إضافة تشويش</translation>
    </message>
    <message>
        <source>Adds film grain effect.</source>
        <translation>يضيف تأثير حبيبات الفيلم.</translation>
    </message>
    <message>
        <source>Add black borders</source>
        <translation>إضافة حدود سوداء</translation>
    </message>
    <message>
        <source>Adds padding around the video.</source>
        <translation>يضيف حشوًا حول الفيديو.</translation>
    </message>
    <message>
        <source>Software scaling</source>
        <translation>التحجيم البرمجي</translation>
    </message>
    <message>
        <source>Forces software-based scaling.</source>
        <translation>يفرض التحجيم بالبرمجيات.</translation>
    </message>
    <message>
        <source>Autodetect phase</source>
        <translation>الكشف التلقائي عن الطور</translation>
    </message>
    <message>
        <source>Automatic phase detection for telecined content.</source>
        <translation>كشف تلقائي للطور في المحتوى المحوّل بتقنية التيليسين.</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>إعدادات الصوت</translation>
    </message>
    <message>
        <source>Audio Menu</source>
        <translation>القائمة «صوت»</translation>
    </message>
    <message>
        <source>Select audio track (shortcut: # or Shift+3 to cycle).</source>
        <translation>حدّد مسار الصوت (الاختصار للتبديل بين المسارات: # أو Shift+3).</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <source>Volume Up/Down</source>
        <translation>رفع/خفض مستوى الصوت</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>جهاز الإخراج</translation>
    </message>
    <message>
        <source>Select audio output device from available options.</source>
        <translation>حدّد جهاز إخراج الصوت من الخيارات المتاحة.</translation>
    </message>
    <message>
        <source>Audio Filters</source>
        <translation>مرشحات الصوت</translation>
    </message>
    <message>
        <source>Extrastereo</source>
        <translation>Extrastereo</translation>
    </message>
    <message>
        <source>Enhances stereo separation.</source>
        <translation>يعزز الفصل بين قناتي الاستريو.</translation>
    </message>
    <message>
        <source>Karaoke</source>
        <translation>كاريوكي</translation>
    </message>
    <message>
        <source>Attempts to remove vocals from music.</source>
        <translation>يحاول إزالة الأصوات البشرية من الموسيقى.</translation>
    </message>
    <message>
        <source>Headphone optimization</source>
        <translation>تحسين سماعات الرأس</translation>
    </message>
    <message>
        <source>Crossfeed for better headphone listening.</source>
        <translation>تغذية متقاطعة (crossfeed) لاستماع أفضل عبر سماعات الرأس.</translation>
    </message>
    <message>
        <source>Volume normalization</source>
        <translation>تسوية مستوى الصوت</translation>
    </message>
    <message>
        <source>Automatically levels audio volume.</source>
        <translation>يضبط مستوى الصوت تلقائيًا.</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>الترجمة</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>التبديل الدوري</translation>
    </message>
    <message>
        <source>Press J to cycle through available subtitles, Shift+J to cycle backward.</source>
        <translation>اضغط J للتبديل بين الترجمات المتاحة، وShift+J للتبديل في الاتجاه المعاكس.</translation>
    </message>
    <message>
        <source>Library Features</source>
        <translation>ميزات المكتبة</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>إضافة إلى المفضلة</translation>
    </message>
    <message>
        <source>Right-click any channel/stream and select Add to Favorites.</source>
        <translation>انقر بزر الماوس الأيمن على أي قناة/دفق واختر «إضافة إلى المفضلة».</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>عرض المفضلة</translation>
    </message>
    <message>
        <source>View menu shows all starred items.</source>
        <translation>تعرض القائمة «عرض» جميع العناصر المميّزة بنجمة.</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>الفئات المفضلة</translation>
    </message>
    <message>
        <source>Star entire categories in Xtream API mode; they appear on the root view for quick access.</source>
        <translation>ميّز فئات كاملة بنجمة في وضع Xtream API؛ فتظهر في العرض الرئيسي للوصول السريع.</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>المشاهدة لاحقًا</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>On Xtream API movie/series detail pages, click Watch Later to save for later.</source>
        <translation>في صفحات تفاصيل الأفلام/المسلسلات في Xtream API، انقر على «المشاهدة لاحقًا» لحفظها لوقت لاحق.</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>View menu Watch Later shows your saved movies and series.</source>
        <translation>يعرض الخيار «المشاهدة لاحقًا» في القائمة «عرض» الأفلام والمسلسلات التي حفظتها.</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>الدفقات الأخيرة</translation>
    </message>
    <message>
        <source>Lists recently played channels for quick replay.</source>
        <translation>يسرد القنوات التي شُغّلت مؤخرًا لإعادة تشغيلها بسرعة.</translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation>استئناف التشغيل</translation>
    </message>
    <message>
        <source>When reopening, you&apos;ll be prompted to resume from where you left off.</source>
        <translation>عند إعادة الفتح، ستُسأل عمّا إذا كنت تريد الاستئناف من حيث توقفت.</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>التسجيل</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>قائمة التسجيل</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>تسجيل الدفقات تلقائيًا</translation>
    </message>
    <message>
        <source>When enabled, recording starts automatically when playback begins.</source>
        <translation>عند تفعيله، يبدأ التسجيل تلقائيًا عند بدء التشغيل.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>إيقاف التسجيل</translation>
    </message>
    <message>
        <source>Manually stop the current recording.</source>
        <translation>أوقف التسجيل الحالي يدويًا.</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>فتح مجلد التسجيلات</translation>
    </message>
    <message>
        <source>Opens the recordings folder in your file manager.</source>
        <translation>يفتح مجلد التسجيلات في مدير الملفات.</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>فتح مجلد لقطات الشاشة</translation>
    </message>
    <message>
        <source>Opens the screenshots directory.</source>
        <translation>يفتح مجلد لقطات الشاشة.</translation>
    </message>
    <message>
        <source>Recording Modes</source>
        <translation>أوضاع التسجيل</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>تسجيل بزمن انتقال منخفض</translation>
    </message>
    <message>
        <source>Minimal buffering, immediate recording start. Best for stable connections.</source>
        <translation>أدنى قدر من التخزين المؤقت وبدء فوري للتسجيل. الأفضل للاتصالات المستقرة.</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>تسجيل مع تخزين مؤقت</translation>
    </message>
    <message>
        <source>Extra cache for smoother recording on unstable connections.</source>
        <translation>تخزين مؤقت إضافي لتسجيل أكثر سلاسة عبر الاتصالات غير المستقرة.</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>خيارات العرض</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>تبديل ملء الشاشة</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>معلومات الدفق</translation>
    </message>
    <message>
        <source>View menu Stream Info shows technical details about the current stream.</source>
        <translation>يعرض الخيار «معلومات الدفق» في القائمة «عرض» التفاصيل التقنية للدفق الحالي.</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>دليل البرامج</translation>
    </message>
    <message>
        <source>View menu TV Guide opens EPG for the current live channel (when available).</source>
        <translation>يفتح الخيار «دليل البرامج» في القائمة «عرض» بيانات EPG للقناة المباشرة الحالية (عند توفرها).</translation>
    </message>
    <message>
        <source>Light/Dark Mode</source>
        <translation>الوضع الفاتح/الداكن</translation>
    </message>
    <message>
        <source>Switch between light and dark themes.</source>
        <translation>بدّل بين السمة الفاتحة والسمة الداكنة.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>Configure detailed player settings.</source>
        <translation>اضبط إعدادات المشغّل التفصيلية.</translation>
    </message>
    <message>
        <source>Options &amp; Configuration</source>
        <translation>الخيارات والتكوين</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>تنظيف</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>إجراء بدء التشغيل</translation>
    </message>
    <message>
        <source>Choose what happens when the player starts.</source>
        <translation>اختر ما يحدث عند بدء تشغيل المشغّل.</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>استيراد التكوين</translation>
    </message>
    <message>
        <source>Load settings from a backup file.</source>
        <translation>حمّل الإعدادات من ملف نسخة احتياطية.</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>تصدير التكوين</translation>
    </message>
    <message>
        <source>Save all settings to a file for backup or transfer.</source>
        <translation>احفظ جميع الإعدادات في ملف للنسخ الاحتياطي أو النقل.</translation>
    </message>
    <message>
        <source>Parental Controls</source>
        <translation>الرقابة الأبوية</translation>
    </message>
    <message>
        <source>Protect Categories</source>
        <translation>حماية الفئات</translation>
    </message>
    <message>
        <source>Right-click a category and select Add Parental Protection.</source>
        <translation>انقر بزر الماوس الأيمن على فئة واختر «إضافة الحماية الأبوية».</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>الوصول</translation>
    </message>
    <message>
        <source>Protected categories show a lock icon and require PIN entry to view.</source>
        <translation>تظهر الفئات المحمية بأيقونة قفل وتتطلب إدخال رمز PIN لعرضها.</translation>
    </message>
    <message>
        <source>Remove Protection</source>
        <translation>إزالة الحماية</translation>
    </message>
    <message>
        <source>Right-click and select Remove Parental Protection.</source>
        <translation>انقر بزر الماوس الأيمن واختر «إزالة الحماية الأبوية».</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts Reference</source>
        <translation>مرجع اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>الإجراء</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>الاختصار</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>رفع مستوى الصوت</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>خفض مستوى الصوت</translation>
    </message>
    <message>
        <source>↑/← or ↓/→ or B/N</source>
        <translation>↑/← أو ↓/→ أو B/N</translation>
    </message>
    <message>
        <source>Frame step</source>
        <translation>التقدم إطارًا واحدًا</translation>
    </message>
    <message>
        <source>Frame back step</source>
        <translation>الرجوع إطارًا واحدًا</translation>
    </message>
    <message>
        <source>Cycle audio tracks</source>
        <translation>التبديل بين مسارات الصوت</translation>
    </message>
    <message>
        <source>Cycle subtitles</source>
        <translation>التبديل بين الترجمات</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>مشغّل جديد</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>Tips &amp; Tricks</source>
        <translation>نصائح وحيل</translation>
    </message>
    <message>
        <source>Quick Category Access</source>
        <translation>وصول سريع إلى الفئات</translation>
    </message>
    <message>
        <source>Star frequently used Xtream API categories to show them on the root view.</source>
        <translation>ميّز فئات Xtream API التي تستخدمها كثيرًا بنجمة لإظهارها في العرض الرئيسي.</translation>
    </message>
    <message>
        <source>Natural Sorting</source>
        <translation>الترتيب الطبيعي</translation>
    </message>
    <message>
        <source>Use Natural A-Z sorting to properly order numbered channels.</source>
        <translation>استخدم الترتيب الطبيعي أ - ي لترتيب القنوات المرقّمة بشكل صحيح.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>قائمة السياق</translation>
    </message>
    <message>
        <source>Right-click on the video for quick access to all menu options.</source>
        <translation>انقر بزر الماوس الأيمن على الفيديو للوصول السريع إلى جميع خيارات القوائم.</translation>
    </message>
    <message>
        <source>EPG Updates</source>
        <translation>تحديثات EPG</translation>
    </message>
    <message>
        <source>For keyboard shortcuts, see Help menu.</source>
        <translation>للاطلاع على اختصارات لوحة المفاتيح، راجع القائمة «تعليمات».</translation>
    </message>
    <message>
        <source>Application Shortcuts</source>
        <translation>اختصارات التطبيق</translation>
    </message>
    <message>
        <source>Open Playlists</source>
        <translation>فتح قوائم التشغيل</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>دليل البرامج الشامل</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>تبديل ملء الشاشة</translation>
    </message>
    <message>
        <source>Back to categories</source>
        <translation>الرجوع إلى الفئات</translation>
    </message>
    <message>
        <source>Playback Shortcuts</source>
        <translation>اختصارات التشغيل</translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation>بدء/إيقاف التسجيل</translation>
    </message>
    <message>
        <source>Frame step forward</source>
        <translation>التقدم إطارًا واحدًا</translation>
    </message>
    <message>
        <source>Frame step backward</source>
        <translation>الرجوع إطارًا واحدًا</translation>
    </message>
    <message>
        <source>Channel Navigation</source>
        <translation>التنقل بين القنوات</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>القناة التالية</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>القناة السابقة</translation>
    </message>
    <message>
        <source>Seeking Shortcuts</source>
        <translation>اختصارات الانتقال</translation>
    </message>
    <message>
        <source>Seek -/+ 10 seconds</source>
        <translation>الانتقال -/+ 10 ثوانٍ</translation>
    </message>
    <message>
        <source>Seek -/+ 1 minute</source>
        <translation>الانتقال -/+ 1 دقيقة</translation>
    </message>
    <message>
        <source>Seek -/+ 10 minutes</source>
        <translation>الانتقال -/+ 10 دقائق</translation>
    </message>
    <message>
        <source>Volume Shortcuts</source>
        <translation>اختصارات مستوى الصوت</translation>
    </message>
    <message>
        <source>Volume down / up</source>
        <translation>خفض / رفع مستوى الصوت</translation>
    </message>
    <message>
        <source>Volume up / down</source>
        <translation>رفع / خفض مستوى الصوت</translation>
    </message>
    <message>
        <source>Video Shortcuts</source>
        <translation>اختصارات الفيديو</translation>
    </message>
    <message>
        <source>Cycle aspect ratio</source>
        <translation>التبديل بين نسب العرض إلى الارتفاع</translation>
    </message>
    <message>
        <source>Show statistics (toggle)</source>
        <translation>إظهار الإحصاءات (تبديل)</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Mouse Scroll</source>
        <translation>عجلة الماوس</translation>
    </message>
    <message>
        <source>Toggle with F or F11; ESC leaves fullscreen. Also via the Video and View menus, or double-click the video.</source>
        <translation>بدّل بـ F أو F11؛ ESC يخرج من ملء الشاشة. وكذلك من قائمتي فيديو وعرض، أو بالنقر المزدوج على الفيديو.</translation>
    </message>
    <message>
        <source>Toggle mute via the toolbar or the context menu.</source>
        <translation>بدّل كتم الصوت من شريط الأدوات أو من قائمة السياق.</translation>
    </message>
    <message>
        <source>Adjust volume (shortcuts: 0 / 9, or the mouse wheel over the video).</source>
        <translation>اضبط مستوى الصوت (الاختصارات: 0 / 9، أو عجلة الفأرة فوق الفيديو).</translation>
    </message>
    <message>
        <source>Movies and series episodes of Xtream API accounts remember your position; streams of M3U playlists start from the beginning.</source>
        <translation>تتذكر الأفلام وحلقات المسلسلات من حسابات Xtream API موضع التشغيل؛ أما بثوث قوائم M3U فتبدأ من البداية.</translation>
    </message>
    <message>
        <source>F or F11 to enter or leave fullscreen; ESC leaves it.</source>
        <translation>F أو F11 للدخول إلى ملء الشاشة أو الخروج منه؛ ESC يخرج منه.</translation>
    </message>
    <message>
        <source>Preferences (View menu)</source>
        <translation>التفضيلات (قائمة عرض)</translation>
    </message>
    <message>
        <source>The Cleanup... button clears cached data including channel logos, EPG cache, history, favorites, and more.</source>
        <translation>يمسح زر &quot;تنظيف...&quot; البيانات المخزنة مؤقتًا، بما فيها شعارات القنوات وذاكرة EPG المؤقتة والسجل والمفضلة وغيرها.</translation>
    </message>
    <message>
        <source>Configuration (File menu, Config)</source>
        <translation>التكوين (قائمة ملف، التكوين)</translation>
    </message>
    <message>
        <source>Exit fullscreen or Picture-in-Picture</source>
        <translation>الخروج من ملء الشاشة أو من صورة داخل صورة</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>صورة داخل صورة</translation>
    </message>
    <message>
        <source>Multi-View</source>
        <translation>العرض المتعدد</translation>
    </message>
    <message>
        <source>EPG data updates on the schedule set in Preferences; Update TV Guide in the Playlist Manager or Refresh EPG in the Global TV Guide updates it now.</source>
        <translation>تُحدَّث بيانات EPG وفق الجدول المحدد في التفضيلات؛ ويحدّثها فورًا &quot;تحديث دليل البرامج&quot; في مدير قوائم التشغيل أو &quot;تحديث EPG&quot; في دليل البرامج الشامل.</translation>
    </message>
    <message>
        <source>Toggle Picture-in-Picture</source>
        <translation>تبديل صورة داخل صورة</translation>
    </message>
    <message>
        <source>Toggle Multi-View</source>
        <translation>تبديل العرض المتعدد</translation>
    </message>
    <message>
        <source>Right-click the video, then Subtitles and Track: select subtitle track or disable subtitles.</source>
        <translation>انقر بزر الفأرة الأيمن على الفيديو، ثم الترجمة والمسار: حدّد مسار الترجمة أو عطّل الترجمة.</translation>
    </message>
    <message>
        <source>Select subtitle track or disable subtitles.</source>
        <translation>حدّد مسار الترجمة أو عطّل الترجمة.</translation>
    </message>
</context>
<context>
    <name>help::Help</name>
    <message>
        <source>About %s</source>
        <translation>حول %s</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>A feature-rich Tavrin for live TV streaming.</source>
        <translation>Tavrin غني بالميزات لبث التلفزيون المباشر.</translation>
    </message>
    <message>
        <source>%s is a media player. It does not provide, host or include any channels or content.</source>
        <translation>%s مشغّل وسائط، ولا يوفر أي قنوات أو محتوى ولا يستضيفها ولا يتضمنها.</translation>
    </message>
    <message>
        <source>Third-Party Licenses</source>
        <translation>تراخيص الجهات الخارجية</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Full text:</source>
        <translation>النص الكامل:</translation>
    </message>
    <message>
        <source>%s is built with the following open-source software. Each component is used under its own license, and the full license texts are included with the application.</source>
        <translation>بُني %s باستخدام البرمجيات مفتوحة المصدر التالية. يُستخدم كل مكوّن بموجب ترخيصه الخاص، والنصوص الكاملة للتراخيص مرفقة مع التطبيق.</translation>
    </message>
    <message>
        <source>The C++ standard library and the compiler&apos;s runtime support libraries are used under their own open-source licenses, listed at https://gcc.gnu.org/onlinedocs/libstdc++/manual/license.html</source>
        <translation>تُستخدم مكتبة C++ القياسية ومكتبات دعم وقت التشغيل الخاصة بالمترجم بموجب تراخيصها مفتوحة المصدر، وهي مدرجة على https://gcc.gnu.org/onlinedocs/libstdc++/manual/license.html</translation>
    </message>
    <message>
        <source>The license text could not be found.</source>
        <translation>تعذّر العثور على نص الترخيص.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>إرسال ملاحظات</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <source>We could not open your browser. The address has been copied to your clipboard:</source>
        <translation>تعذّر فتح المتصفح. تم نسخ العنوان إلى الحافظة:</translation>
    </message>
    <message>
        <source>Open the manual for this setting</source>
        <translation>فتح الدليل الخاص بهذا الإعداد</translation>
    </message>
</context>
<context>
    <name>lists::Lists</name>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>الفئات</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>القنوات</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>البحث في القنوات...</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>البحث في الأفلام...</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>البحث في المسلسلات...</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>البحث في الدفقات...</translation>
    </message>
    <message>
        <source>LIVE TV</source>
        <translation>البث المباشر</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>الأفلام</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>المسلسلات</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>Added to favorites:</source>
        <translation>تمت الإضافة إلى المفضلة:</translation>
    </message>
    <message>
        <source>(No favorites yet)</source>
        <translation>(لا توجد عناصر مفضلة بعد)</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(فارغ)</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>أدخل رمز PIN</translation>
    </message>
    <message>
        <source>Enter current PIN</source>
        <translation>أدخل رمز PIN الحالي</translation>
    </message>
    <message>
        <source>Set PIN First</source>
        <translation>عيّن رمز PIN أولًا</translation>
    </message>
    <message>
        <source>No parental PIN is set. Would you like to set one now?</source>
        <translation>لم يُعيَّن رمز PIN للرقابة الأبوية. هل تريد تعيينه الآن؟</translation>
    </message>
    <message>
        <source>Enter PIN to add protection</source>
        <translation>أدخل رمز PIN لإضافة الحماية</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>أدخل رمز PIN لإزالة الحماية</translation>
    </message>
    <message>
        <source>(no recent streams)</source>
        <translation>(لا توجد دفقات حديثة)</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>آخر تشغيل</translation>
    </message>
    <message>
        <source>{name} (Last played)</source>
        <translation>{name} (آخر تشغيل)</translation>
    </message>
    <message>
        <source>(No recent channels yet)</source>
        <translation>(لا توجد قنوات حديثة بعد)</translation>
    </message>
    <message>
        <source>Sort Categories</source>
        <translation>فرز الفئات</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>فرز القنوات</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>المشاهدة لاحقًا</translation>
    </message>
    <message>
        <source>Missing item id; cannot add.</source>
        <translation>معرّف العنصر مفقود؛ تتعذّر الإضافة.</translation>
    </message>
    <message>
        <source>Added to watch later.</source>
        <translation>تمت الإضافة إلى المشاهدة لاحقًا.</translation>
    </message>
    <message>
        <source>Entry not found; nothing removed.</source>
        <translation>لم يُعثر على الإدخال؛ لم تتم إزالة شيء.</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>فيلم</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>مسلسل</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>عنصر</translation>
    </message>
    <message>
        <source>{name} ({type})</source>
        <translation>{name} ({type})</translation>
    </message>
    <message>
        <source>(No watch later items)</source>
        <translation>(لا توجد عناصر للمشاهدة لاحقًا)</translation>
    </message>
    <message>
        <source>Playlist Order</source>
        <translation>ترتيب قائمة التشغيل</translation>
    </message>
    <message>
        <source>A - Z</source>
        <translation>أ - ي</translation>
    </message>
    <message>
        <source>Z - A</source>
        <translation>ي - أ</translation>
    </message>
    <message>
        <source>Natural A - Z</source>
        <translation>ترتيب طبيعي أ - ي</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>ترتيب طبيعي ي - أ</translation>
    </message>
    <message>
        <source>Enter PIN to access this category</source>
        <translation>أدخل رمز PIN للوصول إلى هذه الفئة</translation>
    </message>
    <message>
        <source>Reset Parental PIN</source>
        <translation>إعادة تعيين رمز PIN للرقابة الأبوية</translation>
    </message>
    <message>
        <source>The parental PIN cannot be read from the system&apos;s credential store, so it cannot be checked.

Resetting it removes the protection from every category. Reset the PIN now?</source>
        <translation>تتعذر قراءة رمز PIN للرقابة الأبوية من مخزن بيانات الاعتماد في النظام، لذا لا يمكن التحقق منه.

تؤدي إعادة تعيينه إلى إزالة الحماية عن كل الفئات. هل تريد إعادة تعيين رمز PIN الآن؟</translation>
    </message>
</context>
<context>
    <name>lists::PinDialog</name>
    <message>
        <source>The stored PIN cannot be read: the system&apos;s credential store that keeps it is out of reach. Protected categories stay locked until it is back.</source>
        <translation>تتعذر قراءة رمز PIN المحفوظ: مخزن بيانات الاعتماد في النظام الذي يحتفظ به غير متاح. تبقى الفئات المحمية مقفلة حتى يعود.</translation>
    </message>
    <message>
        <source>Parental PIN Required</source>
        <translation>رمز PIN للرقابة الأبوية مطلوب</translation>
    </message>
    <message>
        <source>Enter 4-digit PIN</source>
        <translation>أدخل رمز PIN من 4 أرقام</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>رمز PIN غير صحيح</translation>
    </message>
    <message>
        <source>The stored PIN cannot be read: the system&apos;s credential store no longer holds it. Protected categories stay locked. A new PIN can be set under Preferences &gt; Security, which removes the protection from every category.</source>
        <translation>تتعذر قراءة رمز PIN المحفوظ: لم يعد مخزن بيانات الاعتماد في النظام يحتفظ به. تبقى الفئات المحمية مقفلة. يمكن تعيين رمز PIN جديد من التفضيلات &gt; الأمان، وهذا يزيل الحماية عن كل الفئات.</translation>
    </message>
</context>
<context>
    <name>lists::SetPinDialog</name>
    <message>
        <source>Set Parental PIN</source>
        <translation>تعيين رمز PIN للرقابة الأبوية</translation>
    </message>
    <message>
        <source>Enter new PIN (4 digits):</source>
        <translation>أدخل رمز PIN الجديد (4 أرقام):</translation>
    </message>
    <message>
        <source>Confirm PIN:</source>
        <translation>تأكيد رمز PIN:</translation>
    </message>
    <message>
        <source>PIN must be exactly 4 digits</source>
        <translation>يجب أن يتكون رمز PIN من 4 أرقام بالضبط</translation>
    </message>
    <message>
        <source>PINs do not match</source>
        <translation>رمزا PIN غير متطابقين</translation>
    </message>
    <message>
        <source>The PIN could not be protected; nothing was stored. Please try again.</source>
        <translation>تعذّرت حماية رمز PIN؛ لم يُحفظ شيء. يرجى المحاولة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>manager::PlaylistEditForm</name>
    <message>
        <source>Edit Playlist</source>
        <translation>تحرير قائمة التشغيل</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>اسم قائمة التشغيل:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>عنوان M3U URL:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>عنوان URL لدليل البرامج:</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>اكتشاف عنوان URL لدليل البرامج تلقائيًا</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>إزاحة توقيت دليل البرامج:</translation>
    </message>
</context>
<context>
    <name>manager::PlaylistManagerDialog</name>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>اسم المستخدم وكلمة المرور والخادم مطلوبة.</translation>
    </message>
    <message>
        <source>An account named &quot;%1&quot; already exists. Replace it?</source>
        <translation>يوجد حساب باسم &quot;%1&quot; بالفعل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>لا يوجد تحديد</translation>
    </message>
    <message>
        <source>Please select an account to edit.</source>
        <translation>يرجى تحديد حساب لتحريره.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>غير موجود</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>لم يُعثر على الحساب.</translation>
    </message>
    <message>
        <source>Please select an account to remove.</source>
        <translation>يرجى تحديد حساب لإزالته.</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>تأكيد الإزالة</translation>
    </message>
    <message>
        <source>Remove account &apos;%1&apos;?</source>
        <translation>هل تريد إزالة الحساب &apos;%1&apos;؟</translation>
    </message>
    <message>
        <source>Please select an account to update.</source>
        <translation>يرجى تحديد حساب لتحديثه.</translation>
    </message>
    <message>
        <source>Please select an account to view info.</source>
        <translation>يرجى تحديد حساب لعرض معلوماته.</translation>
    </message>
    <message>
        <source>Xtream API Info</source>
        <translation>معلومات Xtream API</translation>
    </message>
    <message>
        <source>Failed to fetch info:</source>
        <translation>فشل جلب المعلومات:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>الحالة:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>الرسالة:</translation>
    </message>
    <message>
        <source>Auth:</source>
        <translation>المصادقة:</translation>
    </message>
    <message>
        <source>Expires:</source>
        <translation>تاريخ الانتهاء:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>تاريخ الإنشاء:</translation>
    </message>
    <message>
        <source>Active Connections:</source>
        <translation>الاتصالات النشطة:</translation>
    </message>
    <message>
        <source>Max Connections:</source>
        <translation>الحد الأقصى للاتصالات:</translation>
    </message>
    <message>
        <source>Trial:</source>
        <translation>تجريبي:</translation>
    </message>
    <message>
        <source>Allowed Formats:</source>
        <translation>الصيغ المسموح بها:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>المنفذ:</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>منفذ HTTPS:</translation>
    </message>
    <message>
        <source>RTMP Port:</source>
        <translation>منفذ RTMP:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>البروتوكول:</translation>
    </message>
    <message>
        <source>Server Time:</source>
        <translation>وقت الخادم:</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Xtream API Account Info</source>
        <translation>معلومات حساب Xtream API</translation>
    </message>
    <message>
        <source>Manage Playlists</source>
        <translation>إدارة قوائم التشغيل</translation>
    </message>
    <message>
        <source>Saved Playlists:</source>
        <translation>قوائم التشغيل المحفوظة:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>إعادة تحميل قائمة التشغيل</translation>
    </message>
    <message>
        <source>Download this playlist again, ignoring the cache</source>
        <translation>تنزيل قائمة التشغيل هذه مرة أخرى مع تجاهل الذاكرة المؤقتة</translation>
    </message>
    <message>
        <source>Update TV Guide</source>
        <translation>تحديث دليل البرامج</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>قوائم التشغيل</translation>
    </message>
    <message>
        <source>Xtream API Accounts:</source>
        <translation>حسابات Xtream API:</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>Updating TV guide...</source>
        <translation>جارٍ تحديث دليل البرامج...</translation>
    </message>
    <message>
        <source>Last TV guide update:</source>
        <translation>آخر تحديث لدليل البرامج:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>خطأ:</translation>
    </message>
    <message>
        <source>Playlist:</source>
        <translation>قائمة التشغيل:</translation>
    </message>
    <message>
        <source>Not cached</source>
        <translation>غير مخزّن مؤقتًا</translation>
    </message>
    <message>
        <source>TV guide not updated</source>
        <translation>لم يُحدَّث دليل البرامج</translation>
    </message>
    <message>
        <source>Please select a playlist to edit.</source>
        <translation>يرجى تحديد قائمة تشغيل لتحريرها.</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>إدخال غير صالح</translation>
    </message>
    <message>
        <source>Name and URL cannot be empty.</source>
        <translation>لا يمكن ترك الاسم وعنوان URL فارغين.</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>تحرير قائمة التشغيل</translation>
    </message>
    <message>
        <source>A playlist named &quot;%1&quot; already exists. Replace it?</source>
        <translation>توجد قائمة تشغيل باسم &quot;%1&quot; بالفعل. هل تريد استبدالها؟</translation>
    </message>
    <message>
        <source>Please select a playlist to update.</source>
        <translation>يرجى تحديد قائمة تشغيل لتحديثها.</translation>
    </message>
    <message>
        <source>This playlist is a local file, so there is nothing to download.</source>
        <translation>قائمة التشغيل هذه ملف محلي، لذا لا يوجد ما يمكن تنزيله.</translation>
    </message>
    <message>
        <source>Failed to read playlist file:</source>
        <translation>فشلت قراءة ملف قائمة التشغيل:</translation>
    </message>
    <message>
        <source>Please select a playlist to remove.</source>
        <translation>يرجى تحديد قائمة تشغيل لإزالتها.</translation>
    </message>
    <message>
        <source>Remove playlist &apos;%1&apos;?</source>
        <translation>هل تريد إزالة قائمة التشغيل &apos;%1&apos;؟</translation>
    </message>
    <message>
        <source>Playlist Removed</source>
        <translation>تمت إزالة قائمة التشغيل</translation>
    </message>
    <message>
        <source>The playlist was removed and unloaded from the player.</source>
        <translation>تمت إزالة قائمة التشغيل وإلغاء تحميلها من المشغّل.</translation>
    </message>
</context>
<context>
    <name>manager::XtreamAccountForm</name>
    <message>
        <source>Xtream API Account</source>
        <translation>حساب Xtream API</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>إظهار كلمة المرور</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>الخادم (مع المنفذ):</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>اتركه فارغًا للاكتشاف التلقائي</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>اكتشاف عنوان URL لدليل البرامج تلقائيًا</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>عنوان URL لدليل البرامج:</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>إزاحة توقيت دليل البرامج:</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>إخفاء كلمة المرور</translation>
    </message>
</context>
<context>
    <name>menus::Menus</name>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>فيديو</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>صوت</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>الترجمة</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>المسار</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>التسجيل</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>قوائم التشغيل</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>فتح دفق</translation>
    </message>
    <message>
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(فارغ)</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>التكوين</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>استيراد التكوين</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>تصدير التكوين</translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F)</source>
        <translation>تبديل ملء الشاشة (F11/F)</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>صورة داخل صورة (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>العرض المتعدد (M)</translation>
    </message>
    <message>
        <source>View Playlists</source>
        <translation>عرض قوائم التشغيل</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>عرض المفضلة</translation>
    </message>
    <message>
        <source>View Watch Later</source>
        <translation>عرض قائمة المشاهدة لاحقًا</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>الوضع الفاتح</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>الوضع الداكن</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>إيقاف التسجيل</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>بدء التسجيل</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>تسجيل الدفقات تلقائيًا</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>فتح مجلد التسجيلات</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>فتح مجلد لقطات الشاشة</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>تسجيل بزمن انتقال منخفض</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>تسجيل مع تخزين مؤقت</translation>
    </message>
    <message>
        <source>View Help (F1)</source>
        <translation>عرض التعليمات (F1)</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>اختصارات لوحة المفاتيح</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>الدفقات الأخيرة</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>دفق</translation>
    </message>
    <message>
        <source>No recent streams</source>
        <translation>لا توجد دفقات حديثة</translation>
    </message>
    <message>
        <source>off</source>
        <translation>معطّلة</translation>
    </message>
    <message>
        <source>Audio filters: %s</source>
        <translation>مرشحات الصوت: %s</translation>
    </message>
    <message>
        <source>Filters: %s</source>
        <translation>المرشحات: %s</translation>
    </message>
    <message>
        <source>Audio filter failed: %s</source>
        <translation>فشل مرشح الصوت: %s</translation>
    </message>
    <message>
        <source>Filter failed: %s</source>
        <translation>فشل المرشح: %s</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>تشغيل / إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Frame step</source>
        <translation>التقدم إطارًا واحدًا</translation>
    </message>
    <message>
        <source>Frame back step</source>
        <translation>الرجوع إطارًا واحدًا</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>السرعة العادية</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>المرشحات</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>إزالة التشابك</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>لقطة شاشة</translation>
    </message>
    <message>
        <source>Extrastereo</source>
        <translation>Extrastereo</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>كتم الصوت</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>رفع مستوى الصوت</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>خفض مستوى الصوت</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>جهاز الإخراج</translation>
    </message>
    <message>
        <source>(no player)</source>
        <translation>(لا يوجد مشغّل)</translation>
    </message>
    <message>
        <source>(no devices)</source>
        <translation>(لا توجد أجهزة)</translation>
    </message>
    <message>
        <source>-10 seconds</source>
        <translation>-10 ثوانٍ</translation>
    </message>
    <message>
        <source>+10 seconds</source>
        <translation>+10 ثوانٍ</translation>
    </message>
    <message>
        <source>-1 minute</source>
        <translation>-1 دقيقة</translation>
    </message>
    <message>
        <source>+1 minute</source>
        <translation>+1 دقيقة</translation>
    </message>
    <message>
        <source>-10 minutes</source>
        <translation>-10 دقائق</translation>
    </message>
    <message>
        <source>+10 minutes</source>
        <translation>+10 دقائق</translation>
    </message>
    <message>
        <source>Postprocessing</source>
        <translation>المعالجة اللاحقة</translation>
    </message>
    <message>
        <source>Deblock</source>
        <translation>إزالة التكتل</translation>
    </message>
    <message>
        <source>Dering</source>
        <translation>إزالة التموج</translation>
    </message>
    <message>
        <source>Debanding (gradfun)</source>
        <translation>إزالة التدرج المتقطع (gradfun)</translation>
    </message>
    <message>
        <source>Add noise</source>
        <translation>إضافة تشويش</translation>
    </message>
    <message>
        <source>Add black borders</source>
        <translation>إضافة حدود سوداء</translation>
    </message>
    <message>
        <source>Software scaling</source>
        <translation>التحجيم البرمجي</translation>
    </message>
    <message>
        <source>Autodetect phase</source>
        <translation>الكشف التلقائي عن الطور</translation>
    </message>
    <message>
        <source>Karaoke</source>
        <translation>كاريوكي</translation>
    </message>
    <message>
        <source>Headphone optimization</source>
        <translation>تحسين سماعات الرأس</translation>
    </message>
    <message>
        <source>Volume normalization</source>
        <translation>تسوية مستوى الصوت</translation>
    </message>
</context>
<context>
    <name>multiview::ChannelPickerDialog</name>
    <message>
        <source>Select Channel</source>
        <translation>تحديد قناة</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>حدّد قناة</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>المصدر:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>الفئة:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>بحث:</translation>
    </message>
    <message>
        <source>Type to filter channels...</source>
        <translation>اكتب لتصفية القنوات...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>تحديد</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>Current Playlist</source>
        <translation>قائمة التشغيل الحالية</translation>
    </message>
    <message>
        <source>Current: {name}</source>
        <translation>الحالية: {name}</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>قائمة التشغيل: {name}</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API: {name}</translation>
    </message>
    <message>
        <source>Select a source to load channels...</source>
        <translation>حدّد مصدرًا لتحميل القنوات...</translation>
    </message>
    <message>
        <source>No playlists or accounts configured.</source>
        <translation>لم تُضبط أي قوائم تشغيل أو حسابات.</translation>
    </message>
    <message>
        <source>Loading channels...</source>
        <translation>جارٍ تحميل القنوات...</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>لم يُعثر على قائمة التشغيل.</translation>
    </message>
    <message>
        <source>No source URL for playlist.</source>
        <translation>لا يوجد عنوان URL مصدر لقائمة التشغيل.</translation>
    </message>
    <message>
        <source>Loading playlist:</source>
        <translation>جارٍ تحميل قائمة التشغيل:</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>لم يُعثر على الحساب.</translation>
    </message>
    <message>
        <source>Invalid account credentials.</source>
        <translation>بيانات اعتماد الحساب غير صالحة.</translation>
    </message>
    <message>
        <source>Loading categories:</source>
        <translation>جارٍ تحميل الفئات:</translation>
    </message>
    <message>
        <source>-- Select a category --</source>
        <translation>-- حدّد فئة --</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>%d categories. Select one to see channels.</source>
        <translation>عدد الفئات: %d. حدّد إحداها لعرض القنوات.</translation>
    </message>
    <message>
        <source>Search within category...</source>
        <translation>البحث داخل الفئة...</translation>
    </message>
    <message>
        <source>Loading channels:</source>
        <translation>جارٍ تحميل القنوات:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>خطأ:</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>بلا فئة</translation>
    </message>
    <message>
        <source>1 category. Select it to see channels.</source>
        <translation>فئة واحدة. حدّدها لعرض القنوات.</translation>
    </message>
    <message numerus="yes">
        <source>%n categories. Select one to see channels.</source>
        <translation>
            <numerusform>عدد الفئات: %n. حدّد إحداها لعرض القنوات.</numerusform>
            <numerusform>عدد الفئات: %n. حدّد إحداها لعرض القنوات.</numerusform>
            <numerusform>عدد الفئات: %n. حدّد إحداها لعرض القنوات.</numerusform>
            <numerusform>عدد الفئات: %n. حدّد إحداها لعرض القنوات.</numerusform>
            <numerusform>عدد الفئات: %n. حدّد إحداها لعرض القنوات.</numerusform>
            <numerusform>عدد الفئات: %n. حدّد إحداها لعرض القنوات.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>قناة واحدة</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>عدد القنوات: %n</numerusform>
            <numerusform>عدد القنوات: %n</numerusform>
            <numerusform>عدد القنوات: %n</numerusform>
            <numerusform>عدد القنوات: %n</numerusform>
            <numerusform>عدد القنوات: %n</numerusform>
            <numerusform>عدد القنوات: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>multiview::MultiView</name>
    <message>
        <source>Multi-View</source>
        <translation>العرض المتعدد</translation>
    </message>
    <message>
        <source>Multi-View is open. What would you like to do?</source>
        <translation>العرض المتعدد مفتوح. ماذا تريد أن تفعل؟</translation>
    </message>
    <message>
        <source>Change Layout</source>
        <translation>تغيير التخطيط</translation>
    </message>
    <message>
        <source>Exit Multi-View</source>
        <translation>الخروج من العرض المتعدد</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Stream {n}</source>
        <translation>الدفق {n}</translation>
    </message>
    <message>
        <source>Change Stream...</source>
        <translation>تغيير الدفق...</translation>
    </message>
    <message>
        <source>Remove Stream</source>
        <translation>إزالة الدفق</translation>
    </message>
    <message>
        <source>Set as Active (Audio)</source>
        <translation>تعيين كخلية نشطة (الصوت)</translation>
    </message>
    <message>
        <source>Restore Grid</source>
        <translation>استعادة الشبكة</translation>
    </message>
    <message>
        <source>Maximize Cell</source>
        <translation>تكبير الخلية</translation>
    </message>
    <message>
        <source>No Sources</source>
        <translation>لا توجد مصادر</translation>
    </message>
    <message>
        <source>No playlists or Xtream API accounts configured.
Please add a playlist or Xtream API account first.</source>
        <translation>لم تُضبط أي قوائم تشغيل أو حسابات Xtream API.
يرجى إضافة قائمة تشغيل أو حساب Xtream API أولًا.</translation>
    </message>
    <message>
        <source>1+1 Horizontal</source>
        <translation>1+1 أفقي</translation>
    </message>
    <message>
        <source>1+1 Vertical</source>
        <translation>1+1 عمودي</translation>
    </message>
    <message>
        <source>2x2 Grid</source>
        <translation>شبكة 2×2</translation>
    </message>
    <message>
        <source>1+2 Left</source>
        <translation>1+2 يسار</translation>
    </message>
    <message>
        <source>1+2 Top</source>
        <translation>1+2 أعلى</translation>
    </message>
    <message>
        <source>1+3</source>
        <translation>1+3</translation>
    </message>
    <message>
        <source>3x2 Grid</source>
        <translation>شبكة 3×2</translation>
    </message>
    <message>
        <source>3x3 Grid</source>
        <translation>شبكة 3×3</translation>
    </message>
    <message>
        <source>4x3 Grid</source>
        <translation>شبكة 4×3</translation>
    </message>
    <message>
        <source>Change Multi-View Layout</source>
        <translation>تغيير تخطيط العرض المتعدد</translation>
    </message>
    <message>
        <source>Select Multi-View Layout</source>
        <translation>تحديد تخطيط العرض المتعدد</translation>
    </message>
    <message>
        <source>Restore Last Multi-View</source>
        <translation>استعادة آخر عرض متعدد</translation>
    </message>
    <message>
        <source>or select a new layout</source>
        <translation>أو حدّد تخطيطًا جديدًا</translation>
    </message>
</context>
<context>
    <name>multiview::MultiViewCell</name>
    <message>
        <source>Cell {num}

Right-click to add stream</source>
        <translation>الخلية {num}

انقر بزر الماوس الأيمن لإضافة دفق</translation>
    </message>
    <message>
        <source>Cell {num}

Failed to load
Right-click to retry</source>
        <translation>الخلية {num}

فشل التحميل
انقر بزر الماوس الأيمن لإعادة المحاولة</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>جارٍ إعادة الاتصال...</translation>
    </message>
    <message>
        <source>Cell {num}

Stream unavailable
Right-click to change</source>
        <translation>الخلية {num}

الدفق غير متاح
انقر بزر الماوس الأيمن للتغيير</translation>
    </message>
</context>
<context>
    <name>pip::Pip</name>
    <message>
        <source>Picture-in-Picture</source>
        <translation>صورة داخل صورة</translation>
    </message>
    <message>
        <source>PiP is not available in Multi-View mode.
Exit Multi-View to use PiP.</source>
        <translation>وضع صورة داخل صورة غير متاح في وضع العرض المتعدد.
اخرج من العرض المتعدد لاستخدام صورة داخل صورة.</translation>
    </message>
    <message>
        <source>Reconnecting... (attempt %1 of %2)</source>
        <translation>جارٍ إعادة الاتصال... (المحاولة %1 من %2)</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Select a folder</source>
        <translation>تحديد مجلد</translation>
    </message>
</context>
<context>
    <name>playback::Playback</name>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>دفق</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>فتح دفق</translation>
    </message>
    <message>
        <source>http://example.com/stream</source>
        <translation>http://example.com/stream</translation>
    </message>
    <message>
        <source>Stream URL:</source>
        <translation>عنوان URL للدفق:</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>استعراض...</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>ملف محلي:</translation>
    </message>
    <message>
        <source>Select Media File</source>
        <translation>تحديد ملف وسائط</translation>
    </message>
    <message>
        <source>Media Files (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;All Files (*)</source>
        <translation>ملفات الوسائط (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Please enter a stream URL.</source>
        <translation>يرجى إدخال عنوان URL للدفق.</translation>
    </message>
    <message>
        <source>Please choose a local file.</source>
        <translation>يرجى اختيار ملف محلي.</translation>
    </message>
    <message>
        <source>Channel error</source>
        <translation>خطأ في القناة</translation>
    </message>
    <message>
        <source>Resume from {position}? (Total {duration})</source>
        <translation>هل تريد الاستئناف من {position}؟ (المدة الكلية {duration})</translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation>استئناف التشغيل</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>المشغّل</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>التسجيل</translation>
    </message>
    <message>
        <source>The recordings folder could not be created:</source>
        <translation>تعذّر إنشاء مجلد التسجيلات:</translation>
    </message>
    <message>
        <source>Recording is not available in Multi-View mode.</source>
        <translation>التسجيل غير متاح في وضع العرض المتعدد.</translation>
    </message>
    <message>
        <source>Exit Multi-View to record.</source>
        <translation>اخرج من العرض المتعدد للتسجيل.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>إيقاف التسجيل</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>بدء التسجيل</translation>
    </message>
    <message>
        <source>Nothing could be recorded: the stream sends no more data.</source>
        <translation>تعذّر تسجيل أي شيء: توقف الدفق عن إرسال البيانات.</translation>
    </message>
    <message>
        <source>Start the recording while the channel plays live.</source>
        <translation>ابدأ التسجيل أثناء بث القناة مباشرةً.</translation>
    </message>
    <message>
        <source>Nothing could be recorded: the player has already loaded the whole video.</source>
        <translation>تعذّر تسجيل أي شيء: حمّل المشغّل الفيديو بالكامل مسبقًا.</translation>
    </message>
    <message>
        <source>A film or an episode can be recorded only while it is still loading.</source>
        <translation>لا يمكن تسجيل فيلم أو حلقة إلا أثناء تحميلها.</translation>
    </message>
</context>
<context>
    <name>player::MPVWidget</name>
    <message>
        <source>The video player could not be started: %1</source>
        <translation>تعذّر بدء مشغّل الفيديو: %1</translation>
    </message>
    <message>
        <source>Recording could not be started: %1</source>
        <translation>تعذّر بدء التسجيل: %1</translation>
    </message>
</context>
<context>
    <name>playlists</name>
    <message>
        <source>Updated just now</source>
        <translation>تم التحديث للتو</translation>
    </message>
    <message>
        <source>Updated 1 minute ago</source>
        <translation>تم التحديث قبل دقيقة واحدة</translation>
    </message>
    <message>
        <source>Updated 1 hour ago</source>
        <translation>تم التحديث قبل ساعة واحدة</translation>
    </message>
    <message>
        <source>Playlist not found on the server</source>
        <translation>لم يُعثر على قائمة التشغيل على الخادم</translation>
    </message>
    <message>
        <source>The server rejected these credentials</source>
        <translation>رفض الخادم بيانات الاعتماد هذه</translation>
    </message>
    <message>
        <source>The server did not respond</source>
        <translation>لم يستجب الخادم</translation>
    </message>
    <message>
        <source>Could not reach the server</source>
        <translation>تعذّر الوصول إلى الخادم</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>لم يُرجع الخادم قائمة تشغيل</translation>
    </message>
    <message>
        <source>Could not refresh</source>
        <translation>تعذّر التحديث</translation>
    </message>
    <message>
        <source>Open the playlist manager</source>
        <translation>فتح مدير قوائم التشغيل</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>جارٍ التحديث...</translation>
    </message>
    <message>
        <source>Stop refreshing</source>
        <translation>إيقاف التحديث</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>إعادة تحميل قائمة التشغيل</translation>
    </message>
    <message>
        <source>Please enter a playlist name.</source>
        <translation>يرجى إدخال اسم لقائمة التشغيل.</translation>
    </message>
    <message>
        <source>Please choose a playlist file.</source>
        <translation>يرجى اختيار ملف قائمة تشغيل.</translation>
    </message>
    <message>
        <source>Please enter an M3U URL.</source>
        <translation>يرجى إدخال عنوان M3U URL.</translation>
    </message>
    <message>
        <source>Updated {n} minutes ago</source>
        <translation>تم التحديث قبل {n} دقيقة</translation>
    </message>
    <message>
        <source>Updated {n} hours ago</source>
        <translation>تم التحديث قبل {n} ساعة</translation>
    </message>
    <message>
        <source>Updated {n} days ago</source>
        <translation>تم التحديث قبل {n} يوم</translation>
    </message>
    <message>
        <source>The connection broke during the download</source>
        <translation>انقطع الاتصال أثناء التنزيل</translation>
    </message>
    <message>
        <source>The system&apos;s CA certificates are missing</source>
        <translation>شهادات CA الخاصة بالنظام مفقودة</translation>
    </message>
    <message>
        <source>The playlist file is missing</source>
        <translation>ملف قائمة التشغيل مفقود</translation>
    </message>
    <message>
        <source>The server&apos;s certificate has expired</source>
        <translation>انتهت صلاحية شهادة الخادم</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted</source>
        <translation>شهادة الخادم غير موثوق بها</translation>
    </message>
</context>
<context>
    <name>playlists::Playlists</name>
    <message>
        <source>Refresh stopped</source>
        <translation>تم إيقاف التحديث</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>إضافة قائمة تشغيل</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>اسم قائمة التشغيل:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>عنوان M3U URL:</translation>
    </message>
    <message>
        <source>Import from file</source>
        <translation>استيراد من ملف</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>استعراض...</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>الملف:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>عنوان URL لدليل البرامج:</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>اكتشاف عنوان URL لدليل البرامج تلقائيًا</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>إزاحة توقيت دليل البرامج:</translation>
    </message>
    <message>
        <source>Select Playlist File</source>
        <translation>تحديد ملف قائمة التشغيل</translation>
    </message>
    <message>
        <source>M3U Files (*.m3u *.m3u8);;All Files (*)</source>
        <translation>ملفات M3U (*.m3u *.m3u8);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>قائمة التشغيل</translation>
    </message>
    <message>
        <source>A playlist named &quot;%1&quot; already exists. Replace it?</source>
        <translation>توجد قائمة تشغيل باسم &quot;%1&quot; بالفعل. هل تريد استبدالها؟</translation>
    </message>
    <message>
        <source>Loading playlist...</source>
        <translation>جارٍ تحميل قائمة التشغيل...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Failed to read playlist file:</source>
        <translation>فشلت قراءة ملف قائمة التشغيل:</translation>
    </message>
    <message>
        <source>Failed to download playlist:</source>
        <translation>فشل تنزيل قائمة التشغيل:</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>البحث في الدفقات...</translation>
    </message>
</context>
<context>
    <name>preferences::Preferences</name>
    <message>
        <source>The proxy &quot;%1&quot; chosen for this source cannot be used: it is no longer saved or has no host. The source connects through the global proxy setting instead. Choose its proxy again in the playlist manager.</source>
        <translation>لا يمكن استخدام الوكيل &quot;%1&quot; المختار لهذا المصدر: لم يعد محفوظًا أو ليس له مضيف. سيتصل المصدر عبر إعداد الوكيل العام بدلًا من ذلك. اختر الوكيل لهذا المصدر مرة أخرى في مدير قوائم التشغيل.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>الوكيل</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>عند بدء التشغيل</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>كل 6 ساعات</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>كل 12 ساعة</translation>
    </message>
    <message>
        <source>Every 24 Hours</source>
        <translation>كل 24 ساعة</translation>
    </message>
    <message>
        <source>Manual Only</source>
        <translation>يدويًا فقط</translation>
    </message>
    <message>
        <source>Playlist Import</source>
        <translation>استيراد قائمة التشغيل</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>لم يُعثر على الملف:</translation>
    </message>
    <message>
        <source>Failed to import playlist file:</source>
        <translation>فشل استيراد ملف قائمة التشغيل:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>macOS lets Quarvo Player open a file from an earlier session only after you choose it again. Drag the file onto the window, or open it again from the File menu.</source>
        <translation>لا يسمح macOS لـ Quarvo Player بفتح ملف من جلسة سابقة إلا بعد اختياره مرة أخرى. اسحب الملف إلى النافذة، أو افتحه مرة أخرى من قائمة «ملف».</translation>
    </message>
    <message>
        <source>Language changed to {lang}.

The application needs to restart for the change to take effect.

Restart now?</source>
        <translation>تم تغيير اللغة إلى {lang}.

يجب إعادة تشغيل التطبيق لكي يسري التغيير.

هل تريد إعادة التشغيل الآن؟</translation>
    </message>
    <message>
        <source>Restart Required</source>
        <translation>إعادة التشغيل مطلوبة</translation>
    </message>
    <message>
        <source>Custom User-Agent</source>
        <translation>User-Agent مخصّص</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>استخدام وكيل</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>تحديد وكيل محفوظ...</translation>
    </message>
</context>
<context>
    <name>preferences::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>قوائم التشغيل</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>فيديو</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>الأمان</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>إجراء بدء التشغيل</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>عدم فعل شيء</translation>
    </message>
    <message>
        <source>Load last playlist</source>
        <translation>تحميل آخر قائمة تشغيل</translation>
    </message>
    <message>
        <source>Play last stream</source>
        <translation>تشغيل آخر دفق</translation>
    </message>
    <message>
        <source>Restore last Multi-View</source>
        <translation>استعادة آخر عرض متعدد</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>(يتطلب إعادة التشغيل)</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>الصيانة</translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation>تنظيف...</translation>
    </message>
    <message>
        <source>Remove unused cache files and data</source>
        <translation>إزالة ملفات ذاكرة التخزين المؤقت والبيانات غير المستخدمة</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>تنظيف</translation>
    </message>
    <message>
        <source>Your changes in Preferences have not been saved and will be lost when Cleanup opens. Continue?</source>
        <translation>لم تُحفظ تغييراتك في التفضيلات وستُفقد عند فتح نافذة التنظيف. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Default User Agent:</source>
        <translation>User Agent الافتراضي:</translation>
    </message>
    <message>
        <source>Default TV Guide Offset:</source>
        <translation>الإزاحة الافتراضية لتوقيت دليل البرامج:</translation>
    </message>
    <message>
        <source>How often a cached playlist is re-downloaded. Between refreshes it opens instantly from the cache.</source>
        <translation>مدى تكرار إعادة تنزيل قائمة التشغيل المخزّنة مؤقتًا. بين عمليات التحديث تُفتح فورًا من الذاكرة المؤقتة.</translation>
    </message>
    <message>
        <source>TV Guide Reload:</source>
        <translation>إعادة تحميل دليل البرامج:</translation>
    </message>
    <message>
        <source>Playlist Reload:</source>
        <translation>إعادة تحميل قائمة التشغيل:</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>بلا حد</translation>
    </message>
    <message>
        <source>How fast playlists and TV guides may download in the background while you are watching something. It does not affect the picture quality of the stream, and it never applies when you press Reload yourself.</source>
        <translation>مدى السرعة التي يمكن بها تنزيل قوائم التشغيل وأدلة البرامج في الخلفية أثناء مشاهدتك لشيء ما. لا يؤثر ذلك في جودة صورة الدفق، ولا يُطبَّق أبدًا عند الضغط على «إعادة التحميل» بنفسك.</translation>
    </message>
    <message>
        <source>Background Download Speed:</source>
        <translation>سرعة التنزيل في الخلفية:</translation>
    </message>
    <message>
        <source>Only applies while a channel is playing, so a background download cannot make it stutter. Lower is gentler; No limit is fastest.</source>
        <translation>يُطبَّق فقط أثناء تشغيل قناة، حتى لا يتسبب التنزيل في الخلفية في تقطّعها. القيمة الأقل ألطف؛ و«بلا حد» هي الأسرع.</translation>
    </message>
    <message>
        <source>Playlist Order</source>
        <translation>ترتيب قائمة التشغيل</translation>
    </message>
    <message>
        <source>A - Z</source>
        <translation>أ - ي</translation>
    </message>
    <message>
        <source>Z - A</source>
        <translation>ي - أ</translation>
    </message>
    <message>
        <source>Natural A - Z</source>
        <translation>ترتيب طبيعي أ - ي</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>ترتيب طبيعي ي - أ</translation>
    </message>
    <message>
        <source>Category Default Sort:</source>
        <translation>الفرز الافتراضي للفئات:</translation>
    </message>
    <message>
        <source>Channels Default Sort:</source>
        <translation>الفرز الافتراضي للقنوات:</translation>
    </message>
    <message>
        <source>Enable deinterlace filter by default</source>
        <translation>تفعيل مرشح إزالة التشابك افتراضيًا</translation>
    </message>
    <message>
        <source>When enabled, deinterlacing is automatically applied when playback starts</source>
        <translation>عند التفعيل، تُطبَّق إزالة التشابك تلقائيًا عند بدء التشغيل</translation>
    </message>
    <message>
        <source>Show recording indicator</source>
        <translation>إظهار مؤشر التسجيل</translation>
    </message>
    <message>
        <source>Show a blinking indicator when recording is active</source>
        <translation>إظهار مؤشر وامض عندما يكون التسجيل نشطًا</translation>
    </message>
    <message>
        <source>Parental PIN is set</source>
        <translation>تم تعيين رمز PIN للرقابة الأبوية</translation>
    </message>
    <message>
        <source>Parental PIN is not set</source>
        <translation>لم يُعيَّن رمز PIN للرقابة الأبوية</translation>
    </message>
    <message>
        <source>Change PIN</source>
        <translation>تغيير رمز PIN</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>تعيين رمز PIN</translation>
    </message>
    <message>
        <source>Clear PIN</source>
        <translation>مسح رمز PIN</translation>
    </message>
    <message>
        <source>Protected categories:</source>
        <translation>الفئات المحمية:</translation>
    </message>
    <message>
        <source>Remove protection from selected</source>
        <translation>إزالة الحماية عن المحدد</translation>
    </message>
    <message>
        <source>Enter current PIN to clear</source>
        <translation>أدخل رمز PIN الحالي لمسحه</translation>
    </message>
    <message>
        <source>PIN Cleared</source>
        <translation>تم مسح رمز PIN</translation>
    </message>
    <message>
        <source>Parental PIN and all category protections have been removed.</source>
        <translation>تمت إزالة رمز PIN للرقابة الأبوية وجميع حمايات الفئات.</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>أدخل رمز PIN لإزالة الحماية</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>وكيل HTTP</translation>
    </message>
    <message>
        <source>Enable HTTP proxy for all connections</source>
        <translation>تفعيل وكيل HTTP لجميع الاتصالات</translation>
    </message>
    <message>
        <source>e.g., 127.0.0.1, proxy.example.com</source>
        <translation>مثال: 127.0.0.1، proxy.example.com</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>المضيف:</translation>
    </message>
    <message>
        <source>e.g., 8080, 3128</source>
        <translation>مثال: 8080، 3128</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>المنفذ:</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>اختياري</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>اختبار الاتصال</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Saved proxies:</source>
        <translation>الوكلاء المحفوظون:</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>تحديد وكيل محفوظ...</translation>
    </message>
    <message>
        <source>Saved Proxies</source>
        <translation>الوكلاء المحفوظون</translation>
    </message>
    <message>
        <source>Host is required to save a proxy.</source>
        <translation>المضيف مطلوب لحفظ الوكيل.</translation>
    </message>
    <message>
        <source>Invalid port.</source>
        <translation>منفذ غير صالح.</translation>
    </message>
    <message>
        <source>Save Proxy</source>
        <translation>حفظ الوكيل</translation>
    </message>
    <message>
        <source>Proxy name:</source>
        <translation>اسم الوكيل:</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>استبدال؟</translation>
    </message>
    <message>
        <source>A proxy named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>يوجد وكيل باسم &quot;%1&quot; بالفعل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Select a saved proxy to delete.</source>
        <translation>حدّد وكيلًا محفوظًا لحذفه.</translation>
    </message>
    <message>
        <source>Delete Proxy</source>
        <translation>حذف الوكيل</translation>
    </message>
    <message>
        <source>Delete saved proxy &quot;%1&quot;?</source>
        <translation>هل تريد حذف الوكيل المحفوظ &quot;%1&quot;؟</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>جارٍ الاختبار...</translation>
    </message>
    <message>
        <source>Invalid port</source>
        <translation>منفذ غير صالح</translation>
    </message>
    <message>
        <source>Host required</source>
        <translation>المضيف مطلوب</translation>
    </message>
    <message>
        <source>OK - IP: %1</source>
        <translation>نجح - IP: %1</translation>
    </message>
    <message>
        <source>Error: HTTP %1</source>
        <translation>خطأ: HTTP %1</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>انتهت مهلة الاتصال</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>تم رفض الاتصال</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>خطأ:</translation>
    </message>
    <message>
        <source>Parental PIN is set but cannot be read from the system&apos;s credential store</source>
        <translation>تم تعيين رمز PIN للرقابة الأبوية لكن تتعذر قراءته من مخزن بيانات الاعتماد في النظام</translation>
    </message>
    <message>
        <source>Reset PIN</source>
        <translation>إعادة تعيين رمز PIN</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>لم يُعثر على المضيف</translation>
    </message>
    <message>
        <source>No connection could be made</source>
        <translation>تعذّر إنشاء الاتصال</translation>
    </message>
    <message>
        <source>The proxy did not pass the request on</source>
        <translation>لم يمرّر الوكيل الطلب</translation>
    </message>
    <message>
        <source>The secure connection failed</source>
        <translation>فشل الاتصال الآمن</translation>
    </message>
    <message>
        <source>The connection ended early</source>
        <translation>انتهى الاتصال قبل أوانه</translation>
    </message>
    <message>
        <source>The answer could not be read</source>
        <translation>تعذّرت قراءة الرد</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>عمليات إعادة توجيه كثيرة جدًا</translation>
    </message>
    <message>
        <source>Invalid proxy address</source>
        <translation>عنوان الوكيل غير صالح</translation>
    </message>
    <message>
        <source>The request failed</source>
        <translation>فشل الطلب</translation>
    </message>
</context>
<context>
    <name>sidebar</name>
    <message>
        <source>Unstar Category</source>
        <translation>إلغاء تمييز الفئة بنجمة</translation>
    </message>
    <message>
        <source>Star Category</source>
        <translation>تمييز الفئة بنجمة</translation>
    </message>
    <message>
        <source>Remove Parental Protection</source>
        <translation>إزالة الحماية الأبوية</translation>
    </message>
    <message>
        <source>Add Parental Protection</source>
        <translation>إضافة الحماية الأبوية</translation>
    </message>
    <message>
        <source>Remove from Watch Later</source>
        <translation>إزالة من المشاهدة لاحقًا</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>إزالة من المفضلة</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>إضافة إلى المفضلة</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>دليل البرامج</translation>
    </message>
</context>
<context>
    <name>sidebar::Sidebar</name>
    <message>
        <source>Favorite Streams</source>
        <translation>الدفقات المفضلة</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>الدفقات الأخيرة</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>المشاهدة لاحقًا</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (محمي)</translation>
    </message>
    <message>
        <source>Copy Stream URL</source>
        <translation>نسخ عنوان URL للدفق</translation>
    </message>
    <message>
        <source>Copy Stream Title</source>
        <translation>نسخ اسم الدفق</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard.</source>
        <translation>تعذّر النسخ إلى الحافظة.</translation>
    </message>
    <message>
        <source>Stream URL copied</source>
        <translation>تم نسخ عنوان URL للدفق</translation>
    </message>
    <message>
        <source>Stream title copied</source>
        <translation>تم نسخ اسم الدفق</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>الفئة: {name}</translation>
    </message>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>يتم عرض أول {shown} من أصل {total} نتيجة مطابقة. اكتب المزيد لتضييق النتائج.</translation>
    </message>
    <message>
        <source>Missing item id; removing entry.</source>
        <translation>معرّف العنصر مفقود؛ ستتم إزالة الإدخال.</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>كل القنوات</translation>
    </message>
</context>
<context>
    <name>streaminfo</name>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>No active stream</source>
        <translation>لا يوجد دفق نشط</translation>
    </message>
    <message>
        <source>Select a cell with an active stream.</source>
        <translation>حدّد خلية بها دفق نشط.</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>غير متوفر</translation>
    </message>
    <message>
        <source>Stream Information</source>
        <translation>معلومات الدفق</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>الفيديو</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>الأبعاد</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>نسبة العرض إلى الارتفاع</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>برنامج الترميز</translation>
    </message>
    <message>
        <source>Average Bitrate</source>
        <translation>متوسط معدل البت</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>Pixel Format</source>
        <translation>تنسيق البكسل</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>غاما</translation>
    </message>
    <message>
        <source>Bits Per Pixel</source>
        <translation>بت لكل بكسل</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>معدل العينة</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>التنسيق</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>التخطيط</translation>
    </message>
    <message>
        <source>Audio Channels</source>
        <translation>قنوات الصوت</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation>عدد قنوات الصوت</translation>
    </message>
    <message>
        <source>All Audio Tracks</source>
        <translation>كل مسارات الصوت</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>الترجمة</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>المسارات</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>streaminfo::StreamInfoDialog</name>
    <message>
        <source>Stream Information</source>
        <translation>معلومات الدفق</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>تم النسخ إلى الحافظة</translation>
    </message>
</context>
<context>
    <name>theme::Theme</name>
    <message>
        <source>Cache: {n}s</source>
        <translation>التخزين المؤقت: {n} ث</translation>
    </message>
    <message>
        <source>Cache: --</source>
        <translation>التخزين المؤقت: --</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>مباشر</translation>
    </message>
    <message>
        <source>Play / Resume</source>
        <translation>تشغيل / استئناف</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>ملء الشاشة</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>صورة داخل صورة (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>العرض المتعدد (M)</translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation>بدء/إيقاف التسجيل</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>فتح مجلد التسجيلات</translation>
    </message>
    <message>
        <source>Select Audio Track</source>
        <translation>تحديد مسار الصوت</translation>
    </message>
    <message>
        <source>Select Subtitle Track</source>
        <translation>تحديد مسار الترجمة</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>معلومات الدفق</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>كتم الصوت / إلغاء الكتم</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>لقطة شاشة</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>فتح مجلد لقطات الشاشة</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>القناة السابقة</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>القناة التالية</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>More Controls</source>
        <translation>مزيد من عناصر التحكم</translation>
    </message>
</context>
<context>
    <name>tvguide::TVGuideWindow</name>
    <message>
        <source>Could not load playlist channels.</source>
        <translation>تعذّر تحميل قنوات قائمة التشغيل.</translation>
    </message>
    <message>
        <source>No channels with EPG data found.</source>
        <translation>لم يُعثر على قنوات تحتوي على بيانات EPG.</translation>
    </message>
    <message>
        <source>No programs for this day.</source>
        <translation>لا توجد برامج لهذا اليوم.</translation>
    </message>
    <message>
        <source>No channels in EPG.</source>
        <translation>لا توجد قنوات في EPG.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>No title</source>
        <translation>بدون عنوان</translation>
    </message>
    <message>
        <source>Channel: {name}</source>
        <translation>القناة: {name}</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>القناة</translation>
    </message>
    <message>
        <source>Time: {start} - {end}</source>
        <translation>الوقت: {start} - {end}</translation>
    </message>
    <message>
        <source>Program Details</source>
        <translation>تفاصيل البرنامج</translation>
    </message>
    <message>
        <source>Loading TV Guide...</source>
        <translation>جارٍ تحميل دليل البرامج...</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>دليل البرامج الشامل</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>المصدر:</translation>
    </message>
    <message>
        <source>Refresh EPG</source>
        <translation>تحديث EPG</translation>
    </message>
    <message>
        <source>Re-download and refresh EPG data for this source</source>
        <translation>إعادة تنزيل بيانات EPG وتحديثها لهذا المصدر</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>بحث:</translation>
    </message>
    <message>
        <source>Program title...</source>
        <translation>عنوان البرنامج...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>&lt; Prev Day</source>
        <translation>&lt; اليوم السابق</translation>
    </message>
    <message>
        <source>Next Day &gt;</source>
        <translation>اليوم التالي &gt;</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>Select a program to see details</source>
        <translation>حدّد برنامجًا لعرض تفاصيله</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>قائمة التشغيل: {name}</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API: {name}</translation>
    </message>
    <message>
        <source>No playlists available.

Please add a playlist or Xtream API account first,
then open the TV Guide again.</source>
        <translation>لا توجد قوائم تشغيل متاحة.

يرجى إضافة قائمة تشغيل أو حساب Xtream API أولًا،
ثم فتح دليل البرامج مرة أخرى.</translation>
    </message>
    <message>
        <source>Loading EPG data...</source>
        <translation>جارٍ تحميل بيانات EPG...</translation>
    </message>
    <message>
        <source>Please wait while we update the EPG...</source>
        <translation>يرجى الانتظار ريثما يتم تحديث EPG...</translation>
    </message>
    <message>
        <source>Downloading EPG data...</source>
        <translation>جارٍ تنزيل بيانات EPG...</translation>
    </message>
    <message>
        <source>No EPG data available.</source>
        <translation>لا تتوفر بيانات EPG.</translation>
    </message>
    <message>
        <source>EPG update timed out.</source>
        <translation>انتهت مهلة تحديث EPG.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>يرجى المحاولة مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>The EPG source may be unavailable.</source>
        <translation>قد يكون مصدر EPG غير متاح.</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>جارٍ التحديث...</translation>
    </message>
    <message>
        <source>EPG refresh timed out.
Please try again later.</source>
        <translation>انتهت مهلة تحديث EPG.
يرجى المحاولة مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this playlist.</source>
        <translation>لم يُضبط عنوان URL لدليل البرامج لقائمة التشغيل هذه.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this account.</source>
        <translation>لم يُضبط عنوان URL لدليل البرامج لهذا الحساب.</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>لم يُعثر على قائمة التشغيل.</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>لم يُعثر على الحساب.</translation>
    </message>
    <message>
        <source>The TV guide could not be downloaded:</source>
        <translation>تعذّر تنزيل دليل البرامج:</translation>
    </message>
</context>
<context>
    <name>xtream::Xtream</name>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Name, username, password, and server are required.</source>
        <translation>الاسم واسم المستخدم وكلمة المرور والخادم مطلوبة.</translation>
    </message>
    <message>
        <source>Failed to load details:</source>
        <translation>فشل تحميل التفاصيل:</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Missing movie id.</source>
        <translation>معرّف الفيلم مفقود.</translation>
    </message>
    <message>
        <source>Failed to load movie info:</source>
        <translation>فشل تحميل معلومات الفيلم:</translation>
    </message>
    <message>
        <source>Loading movie details...</source>
        <translation>جارٍ تحميل تفاصيل الفيلم...</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>فيلم</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>غير متوفر</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>النوع:</translation>
    </message>
    <message>
        <source>Release:</source>
        <translation>تاريخ الإصدار:</translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>التقييم:</translation>
    </message>
    <message>
        <source>Added:</source>
        <translation>تاريخ الإضافة:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>الامتداد:</translation>
    </message>
    <message>
        <source>Cast:</source>
        <translation>طاقم التمثيل:</translation>
    </message>
    <message>
        <source>Director:</source>
        <translation>المخرج:</translation>
    </message>
    <message>
        <source>Movie Details</source>
        <translation>تفاصيل الفيلم</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>مشاهدة</translation>
    </message>
    <message>
        <source>Missing series id.</source>
        <translation>معرّف المسلسل مفقود.</translation>
    </message>
    <message>
        <source>Failed to load series info:</source>
        <translation>فشل تحميل معلومات المسلسل:</translation>
    </message>
    <message>
        <source>Loading series details...</source>
        <translation>جارٍ تحميل تفاصيل المسلسل...</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>مسلسل</translation>
    </message>
    <message>
        <source>Series Details</source>
        <translation>تفاصيل المسلسل</translation>
    </message>
    <message>
        <source>Season {n}</source>
        <translation>الموسم {n}</translation>
    </message>
    <message>
        <source>Episode {n}</source>
        <translation>الحلقة {n}</translation>
    </message>
    <message>
        <source>Episode:</source>
        <translation>الحلقة:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>المدة:</translation>
    </message>
    <message>
        <source>Air date:</source>
        <translation>تاريخ العرض:</translation>
    </message>
    <message>
        <source>Episode Details</source>
        <translation>تفاصيل الحلقة</translation>
    </message>
    <message>
        <source>Copy Stream URL</source>
        <translation>نسخ عنوان URL للدفق</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>البحث في الدفقات...</translation>
    </message>
    <message>
        <source>Choose a category first to search.</source>
        <translation>اختر فئة أولًا للبحث.</translation>
    </message>
    <message>
        <source>Favorite Streams</source>
        <translation>الدفقات المفضلة</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>الدفقات الأخيرة</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>المشاهدة لاحقًا</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>الفئات المفضلة</translation>
    </message>
    <message>
        <source>Loading {kind} categories...</source>
        <translation>جارٍ تحميل فئات {kind}...</translation>
    </message>
    <message>
        <source>Failed to load categories:</source>
        <translation>فشل تحميل الفئات:</translation>
    </message>
    <message>
        <source>Search categories...</source>
        <translation>البحث في الفئات...</translation>
    </message>
    <message>
        <source>No items in this category.</source>
        <translation>لا توجد عناصر في هذه الفئة.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>بدون اسم</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (محمي)</translation>
    </message>
    <message>
        <source>Loading {name}...</source>
        <translation>جارٍ تحميل {name}...</translation>
    </message>
    <message>
        <source>Failed to load items:</source>
        <translation>فشل تحميل العناصر:</translation>
    </message>
    <message>
        <source>none given</source>
        <translation>لم تُذكر</translation>
    </message>
    <message>
        <source>The server refused the login or the account is not active (status: %1).</source>
        <translation>رفض الخادم تسجيل الدخول أو أن الحساب غير نشط (الحالة: %1).</translation>
    </message>
    <message>
        <source>not enough free space in the temporary folder %1: %2 MiB free</source>
        <translation>لا توجد مساحة حرة كافية في المجلد المؤقت %1: المتاح %2 ميغابايت</translation>
    </message>
    <message>
        <source>The password of the account &quot;%1&quot; is not available. Enter it to open the account:</source>
        <translation>كلمة مرور الحساب &quot;%1&quot; غير متوفرة. أدخلها لفتح الحساب:</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1 MiB: </source>
        <translation>ردّ الخادم أكبر من %1 ميبيبايت: </translation>
    </message>
</context>
</TS>
